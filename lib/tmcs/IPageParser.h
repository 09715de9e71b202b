/*
 * Interface for reading a manifest element into a list of page records.
 */
#pragma once

#include "lib/tmcs/PageVO.h"

#include <QDomElement>
#include <QList>

namespace vexa::lib {

class IPageParser {
public:
    virtual ~IPageParser() = default;
    virtual QList<PageVO> paraserPages(const QDomElement& manifest) = 0;
};

} // namespace vexa::lib
