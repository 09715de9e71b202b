#pragma once

#include <QDomElement>
#include <QVariant>

namespace vexa::lib {

// Parses one part of a courseware manifest; what it gives depends on the parser.
class IParser {
public:
    virtual ~IParser() = default;
    virtual QVariant parser(const QDomElement& xml) = 0;
};

} // namespace vexa::lib
