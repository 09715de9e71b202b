#pragma once

#include "framework/EventDispatcher.h"

#include <QImage>
#include <QList>
#include <QMetaType>
#include <functional>
#include <memory>

namespace vexa::lib {

// Loaded document content with pages and steps. A container raises its SwfFileEvents on its own
// dispatcher (events()); whoever shows it subscribes there and passes them on. A view draws
// picture() scaled from the content's own size and redraws when told.
class ISwfContainer {
public:
    virtual ~ISwfContainer() = default;

    virtual QList<int> totalFrames() const = 0;
    virtual int totalPageNum() const = 0;
    virtual bool isReady() const = 0;
    virtual double contentHeight() const = 0;
    virtual double contentWidth() const = 0;
    virtual int id() const = 0;
    virtual void sync(int page, int step = 0, bool play = true) = 0;
    // A picture of the current page, or a null image.
    virtual QImage thumbnail() = 0;
    virtual void dispose() = 0;

    virtual fw::EventDispatcher& events() = 0;
    // What the content shows now, at its own size.
    virtual QImage picture() const = 0;
    // Called whenever picture() has changed.
    virtual void setOnPictureChanged(std::function<void()> callback) = 0;
};

using ISwfContainerPtr = std::shared_ptr<ISwfContainer>;

} // namespace vexa::lib

Q_DECLARE_METATYPE(vexa::lib::ISwfContainerPtr)
