#pragma once

#include "framework/ViewFace.h"

#include <QImage>

namespace vexa::app {

// What the row's mediator may do to one chat row.
class IChatItem : public virtual fw::ViewFace {
public:
    virtual int userId() const = 0;
    // Puts the photo in place of the head picture; a null picture keeps the old one.
    virtual void updateHead(const QImage& bitmap) = 0;
};

} // namespace vexa::app
