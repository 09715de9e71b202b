/*
 * Keeps at most one mediator per live view and ties its life to the view's. An entering view whose
 * class is mapped for automatic creation and which sits under the context view gets a mediator
 * that is resolved, stored and then registered. Leaving or destruction normally sends it through
 * drop(), which unlists it, ends it and parks it in the graveyard until the event loop turns.
 */
#include "framework/MediatorMap.h"
#include "framework/Fault.h"
#include "framework/ViewRegistry.h"

#include <QTimer>

#include <algorithm>

namespace vexa::fw {

MediatorMap::MediatorMap(QQuickItem* contextView, Injector& injector)
    : contextView_(contextView)
    , injector_(injector) {
    ViewRegistry::addMap(this);
}

MediatorMap::~MediatorMap() {
    ViewRegistry::removeMap(this);
    // Emptied first, so an onRemove() that asks the map finds no entry.
    auto all = std::move(mediators_);
    for (auto& entry : all) {
        if (entry.view)
            entry.mediator->remove();
        else
            entry.mediator->detach();
    }
}

const MediatorMap::Mapping* MediatorMap::mappingFor(View* view) const {
    auto it = mappings_.find(typeid(*view));
    return it == mappings_.end() ? nullptr : &it->second;
}

bool MediatorMap::autoRemoves(const Entry& entry) const {
    auto it = mappings_.find(entry.viewClass);
    // A class unmapped since the mediator was made counts as automatic, so the mediator still goes
    // with its view.
    return it == mappings_.end() || it->second.autoRemove;
}

bool MediatorMap::isUnderContext(View* view) const {
    for (QQuickItem* item = view; item; item = item->parentItem())
        if (item == contextView_) return true;
    return false;
}

std::vector<MediatorMap::Entry>::iterator MediatorMap::entryOf(View* view) {
    // Entries whose view is gone hold null, so a null argument would match one of them.
    if (!view) return mediators_.end();
    return std::find_if(mediators_.begin(), mediators_.end(), [&](const Entry& e) { return e.view == view; });
}

Mediator* MediatorMap::createMediator(View* view) {
    if (auto* existing = retrieveMediator(view)) return existing;
    const Mapping* mapping = mappingFor(view);
    if (!mapping) return nullptr;
    auto mediator = mapping->factory();
    injector_.injectInto(mediator.get());
    Mediator* raw = mediator.get();
    // Listed before registering, so an onRegister() that asks for this view's mediator gets this
    // one, not a second.
    mediators_.push_back(Entry{view, typeid(*view), std::move(mediator)});
    raw->registerWith(view, view);
    return raw;
}

Mediator* MediatorMap::retrieveMediator(View* view) const {
    if (!view) return nullptr;
    auto it =
        std::find_if(mediators_.begin(), mediators_.end(), [&](const Entry& e) { return e.view == view; });
    return it == mediators_.end() ? nullptr : it->mediator.get();
}

void MediatorMap::drop(std::vector<Entry>::iterator entry, bool detached) {
    // Taken out and erased before the call below, because onRemove() may change mediators_ and
    // invalidate the iterator.
    auto mediator = std::move(entry->mediator);
    mediators_.erase(entry);
    if (detached)
        mediator->detach();
    else
        mediator->remove();
    bury(std::move(mediator));
}

void MediatorMap::removeMediatorByView(View* view) {
    auto it = entryOf(view);
    if (it != mediators_.end()) drop(it, false);
}

void MediatorMap::removeMediator(Mediator* mediator) {
    auto it = std::find_if(mediators_.begin(), mediators_.end(),
                           [&](const Entry& e) { return e.mediator.get() == mediator; });
    if (it == mediators_.end()) return;
    // A mediator whose view is gone was detached already; it is only dropped.
    drop(it, !it->view);
}

void MediatorMap::bury(std::unique_ptr<Mediator> mediator) {
    graveyard_.push_back(std::move(mediator));
    // Only the first burial starts a timer: three removals in one handler share one clearing. With
    // graveyardTimer_ as context, the call is dropped if the map dies first.
    if (graveyard_.size() == 1)
        QTimer::singleShot(0, &graveyardTimer_, [this] {
            auto dead = std::move(graveyard_);
            graveyard_.clear();
        });
}

void MediatorMap::viewEntered(View* view) {
    const Mapping* mapping = mappingFor(view);
    if (!mapping || !mapping->autoCreate || !isUnderContext(view)) return;
    // Called from the item's scene change: a mediator that cannot register (a missing binding) is
    // logged here and the view stays without one, nothing is thrown through Qt.
    try {
        createMediator(view);
    } catch (...) {
        Fault::report(QStringLiteral("mediator of ") + QString::fromStdString(typeName(typeid(*view))),
                      std::current_exception());
    }
}

void MediatorMap::viewLeft(View* view) {
    auto it = entryOf(view);
    if (it == mediators_.end() || !autoRemoves(*it)) return;
    drop(it, false);
}

void MediatorMap::viewDestroyed(View* view) {
    auto it = entryOf(view);
    if (it == mediators_.end()) return;
    if (autoRemoves(*it)) {
        drop(it, true);
    } else {
        // The entry stays for removal by hand; its null view keeps a later view at the same
        // address from matching it.
        it->mediator->detach();
        it->view = nullptr;
    }
}

} // namespace vexa::fw
