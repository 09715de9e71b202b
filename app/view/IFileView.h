#pragma once

#include "framework/ViewFace.h"
#include "lib/view/ISwfContainer.h"

#include <QImage>

namespace vexa::app {

// What the mediator may do to the view that holds a document's loaded content.
class IFileView : public virtual fw::ViewFace {
public:
    // No picture empties it.
    virtual void addFileBitmap(const QImage& picture) = 0;
    // Shows the container in the slot; one already there is disposed and taken off first.
    virtual void addSwfContainer(const lib::ISwfContainerPtr& container) = 0;
    // Disposes the container in the slot and takes it off; gives the one disposed (or null).
    virtual lib::ISwfContainerPtr removeSwfContainer() = 0;
    virtual void setSpriteVisualWH(double w, double h) = 0;
    // The container in the slot, or null.
    virtual lib::ISwfContainerPtr container() const = 0;
};

} // namespace vexa::app
