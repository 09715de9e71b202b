#pragma once

#include <QVariant>

namespace vexa::lib {

// An event that carries what a load produced. The completion event of every event pair handed to
// the resource model implements it, so the model can attach the loaded object.
class ILoadEvent {
public:
    virtual ~ILoadEvent() = default;
    virtual QVariant content() const = 0;
    virtual void setContent(const QVariant& content) = 0;
};

} // namespace vexa::lib
