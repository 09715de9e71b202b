#include "framework/MediatorMap.h"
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
    auto all = std::move(mediators_);
    for (auto& [view, mediator] : all)
        mediator->remove();
}

const MediatorMap::Mapping* MediatorMap::mappingFor(View* view) const {
    auto it = mappings_.find(typeid(*view));
    return it == mappings_.end() ? nullptr : &it->second;
}

bool MediatorMap::isUnderContext(View* view) const {
    for (QQuickItem* item = view; item; item = item->parentItem())
        if (item == contextView_) return true;
    return false;
}

Mediator* MediatorMap::createMediator(View* view) {
    if (auto* existing = retrieveMediator(view)) return existing;
    const Mapping* mapping = mappingFor(view);
    if (!mapping) return nullptr;
    auto mediator = mapping->factory();
    injector_.injectInto(mediator.get());
    Mediator* raw = mediator.get();
    mediators_.emplace_back(view, std::move(mediator));
    raw->registerWith(view, view);
    return raw;
}

Mediator* MediatorMap::retrieveMediator(View* view) const {
    auto it =
        std::find_if(mediators_.begin(), mediators_.end(), [&](const auto& p) { return p.first == view; });
    return it == mediators_.end() ? nullptr : it->second.get();
}

void MediatorMap::removeMediatorByView(View* view) {
    auto it =
        std::find_if(mediators_.begin(), mediators_.end(), [&](const auto& p) { return p.first == view; });
    if (it == mediators_.end()) return;
    auto mediator = std::move(it->second);
    mediators_.erase(it);
    mediator->remove();
    bury(std::move(mediator));
}

void MediatorMap::removeMediator(Mediator* mediator) {
    auto it = std::find_if(mediators_.begin(), mediators_.end(),
                           [&](const auto& p) { return p.second.get() == mediator; });
    if (it == mediators_.end()) return;
    auto owned = std::move(it->second);
    mediators_.erase(it);
    owned->remove();
    bury(std::move(owned));
}

void MediatorMap::bury(std::unique_ptr<Mediator> mediator) {
    graveyard_.push_back(std::move(mediator));
    if (graveyard_.size() == 1)
        QTimer::singleShot(0, &graveyardTimer_, [this] {
            auto dead = std::move(graveyard_);
            graveyard_.clear();
        });
}

void MediatorMap::viewEntered(View* view) {
    const Mapping* mapping = mappingFor(view);
    if (!mapping || !mapping->autoCreate || !isUnderContext(view)) return;
    createMediator(view);
}

void MediatorMap::viewLeft(View* view) {
    const Mapping* mapping = mappingFor(view);
    if (mapping && !mapping->autoRemove) return;
    removeMediatorByView(view);
}

} // namespace vexa::fw
