#include "framework/Mediator.h"
#include "framework/View.h"

namespace vexa::fw {

Mediator::~Mediator() {
    dropListeners();
}

void Mediator::registerWith(ViewFace* face, View* view) {
    if (registered_) return;
    if (!acceptsFace(face)) throw std::logic_error("mediator given a view of the wrong face");
    // A mediator built by hand (tests) was given only attachContext(): it resolves here.
    resolveOnce();
    face_ = face;
    viewItem_ = view;
    registered_ = true;
    onRegister();
}

void Mediator::remove() {
    if (!registered_) return;
    registered_ = false;
    dropListeners();
    onRemove();
}

void Mediator::detach() {
    dropListeners();
    registered_ = false;
    face_ = nullptr;
    viewItem_ = nullptr;
    acceptsFace(nullptr);
}

ListenerId Mediator::addContextListener(const QString& type, Listener listener, int priority) {
    auto id = bus().addEventListener(type, std::move(listener), priority);
    contextListeners_.push_back(id);
    return id;
}

void Mediator::removeContextListener(ListenerId id) {
    std::erase(contextListeners_, id);
    bus().removeEventListener(id);
}

void Mediator::dropListeners() {
    if (hasContext()) {
        for (auto id : contextListeners_)
            bus().removeEventListener(id);
    }
    contextListeners_.clear();
    // A connection whose view is already gone was dropped by Qt; disconnecting it is harmless.
    for (const auto& c : viewConnections_)
        QObject::disconnect(c);
    viewConnections_.clear();
}

} // namespace vexa::fw
