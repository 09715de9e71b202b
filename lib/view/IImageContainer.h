#pragma once

#include "framework/EventDispatcher.h"

#include <QImage>
#include <QMetaType>
#include <memory>

namespace vexa::lib {

// A shown picture of one file. Raises its ImageFileEvent on its own dispatcher.
class IImageContainer {
public:
    virtual ~IImageContainer() = default;

    virtual double contentHeight() const = 0;
    virtual double contentWidth() const = 0;
    virtual int id() const = 0;
    virtual QImage thumbnail() = 0;
    virtual void dispose() = 0;

    virtual fw::EventDispatcher& events() = 0;
};

using IImageContainerPtr = std::shared_ptr<IImageContainer>;

} // namespace vexa::lib

Q_DECLARE_METATYPE(vexa::lib::IImageContainerPtr)
