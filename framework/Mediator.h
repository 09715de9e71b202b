#pragma once

#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "framework/View.h"
#include "framework/ViewFace.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vexa::fw {

class MediatorMap;

// Drives one view: listens on the bus for module events and hears the signals of the view's face.
// Its listeners and connections go away with it (and a connection with the view).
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
    // Reads the event as E; another class is logged as a fault and `fn` is not called.
    template <class E, class F>
    ListenerId listen(const QString& type, F fn, int priority = 0) {
        auto id = bus().listen<E>(type, std::move(fn), priority);
        contextListeners_.push_back(id);
        return id;
    }
    void removeContextListener(ListenerId id);
    // Hears a signal the view raises (`sender` is a QObject of the view's face).
    template <class Sender, class Signal, class F>
    void onView(Sender& sender, Signal signal, F fn) {
        viewConnections_.push_back(QObject::connect(&sender, signal, std::move(fn)));
    }

private:
    // Takes the typed face from `face`; null forgets it.
    virtual bool acceptsFace(ViewFace* face) = 0;
    void dropListeners();

    ViewFace* face_ = nullptr;
    QPointer<View> viewItem_;
    bool registered_ = false;
    std::vector<ListenerId> contextListeners_;
    std::vector<QMetaObject::Connection> viewConnections_;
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
