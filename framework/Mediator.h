#pragma once

#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "framework/View.h"
#include "framework/ViewFace.h"

#include <QPointer>
#include <stdexcept>
#include <vector>

namespace vexa::fw {

class MediatorMap;

// Drives one view: listens on the bus for module events and forwards the view's own notices. Its
// listeners go away with it.
//
// Two ends: remove() when the view left the scene (the view is whole, onRemove() may use it), and
// detach() when the view is being destroyed (listeners dropped, face forgotten, nothing of the view
// is called, onRemove() does not run). The view is held weakly either way.
class Mediator : public Actor {
public:
    ~Mediator() override;

    // Run by the mediator map, or by a test that built the mediator by hand.
    void registerWith(ViewFace* face, View* view = nullptr);
    void remove();
    void detach();

    virtual void onRegister() {}
    virtual void onRemove() {}

    View* viewItem() const { return viewItem_; }
    ViewFace* viewFace() const { return face_; }
    bool isRegistered() const { return registered_; }

protected:
    ListenerId addContextListener(const QString& type, Listener listener, int priority = 0);
    void removeContextListener(ListenerId id);
    // Listens for a notice the view raises on its own small bus.
    void addViewListener(const QString& type, Listener listener);
    // Puts a copy of the view's notice on the application bus.
    void forwardViewEvent(const QString& type);

private:
    // Takes the typed face from `face`; null forgets it.
    virtual bool acceptsFace(ViewFace* face) = 0;
    void dropListeners();

    ViewFace* face_ = nullptr;
    QPointer<View> viewItem_;
    bool registered_ = false;
    std::vector<ListenerId> contextListeners_;
    std::vector<ListenerId> viewListeners_;
};

// A mediator that talks to its view only through the face `Face`.
template <class Face>
class MediatorOf : public Mediator {
public:
    Face& view() const {
        if (!typed_) throw std::logic_error("mediator used without its view");
        return *typed_;
    }

private:
    bool acceptsFace(ViewFace* face) override {
        typed_ = dynamic_cast<Face*>(face);
        return typed_ != nullptr;
    }
    Face* typed_ = nullptr;
};

} // namespace vexa::fw
