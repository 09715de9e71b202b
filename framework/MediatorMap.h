#pragma once

#include "framework/Injector.h"
#include "framework/Mediator.h"
#include "framework/View.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace vexa::fw {

// Maps a view class (exactly that class) to its mediator class. A mediator is created when a view
// of the class enters the scene under the context view and removed when it leaves; either step can
// be turned off per mapping, and then mediators are made and dropped by hand.
//
// A view that leaves the scene has its mediator removed (onRemove() runs, the view still whole). A
// view that is destroyed has its mediator detached (see Mediator::detach); with automatic removal
// the map then drops it, without it the detached mediator stays until removed by hand. The map
// holds views weakly, so no mediator outlives its view's address.
class MediatorMap {
public:
    MediatorMap(QQuickItem* contextView, Injector& injector);
    ~MediatorMap();
    MediatorMap(const MediatorMap&) = delete;
    MediatorMap& operator=(const MediatorMap&) = delete;

    template <class V, class M>
    void mapView(bool autoCreate = true, bool autoRemove = true) {
        mappings_[typeid(V)] = Mapping{[] { return std::make_unique<M>(); }, autoCreate, autoRemove};
    }
    template <class V>
    void unmapView() {
        mappings_.erase(typeid(V));
    }
    template <class V>
    bool hasMapping() const {
        return mappings_.count(typeid(V)) > 0;
    }

    // The view's mediator, made now if it has none (a second call returns the same one).
    Mediator* createMediator(View* view);
    Mediator* retrieveMediator(View* view) const;
    bool hasMediatorForView(View* view) const { return retrieveMediator(view) != nullptr; }
    void removeMediatorByView(View* view);
    void removeMediator(Mediator* mediator);
    int mediatorCount() const { return int(mediators_.size()); }

    // Called through the view registry.
    void viewEntered(View* view);
    void viewLeft(View* view);
    void viewDestroyed(View* view);

private:
    struct Mapping {
        std::function<std::unique_ptr<Mediator>()> factory;
        bool autoCreate;
        bool autoRemove;
    };
    struct Entry {
        QPointer<View> view;
        // The view's class when the mediator was made: a view being destroyed no longer has it.
        std::type_index viewClass;
        std::unique_ptr<Mediator> mediator;
    };
    const Mapping* mappingFor(View* view) const;
    bool autoRemoves(const Entry& entry) const;
    bool isUnderContext(View* view) const;
    std::vector<Entry>::iterator entryOf(View* view);
    void drop(std::vector<Entry>::iterator entry, bool detached);

    QPointer<QQuickItem> contextView_;
    Injector& injector_;
    std::unordered_map<std::type_index, Mapping> mappings_;
    std::vector<Entry> mediators_;
    // Removed mediators are destroyed on the next turn of the loop: removal often happens inside one
    // of the mediator's own handlers.
    void bury(std::unique_ptr<Mediator> mediator);
    std::vector<std::unique_ptr<Mediator>> graveyard_;
    QObject graveyardTimer_;
};

} // namespace vexa::fw
