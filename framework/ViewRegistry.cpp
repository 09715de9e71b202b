/*
 * Passes view events on to the registered mediator maps in the order they were added. The list
 * holds plain pointers and owns none of them, so a map has to be removed before it is destroyed.
 */
#include "framework/ViewRegistry.h"
#include "framework/MediatorMap.h"

#include <algorithm>

namespace vexa::fw {

std::vector<MediatorMap*>& ViewRegistry::maps() {
    static std::vector<MediatorMap*> all;
    return all;
}

void ViewRegistry::addMap(MediatorMap* map) {
    maps().push_back(map);
}
void ViewRegistry::removeMap(MediatorMap* map) {
    std::erase(maps(), map);
}

void ViewRegistry::viewEntered(View* view) {
    // Walks a copy, so a map added or removed during a call cannot invalidate the loop's
    // iterators.
    for (auto* map : std::vector<MediatorMap*>(maps()))
        map->viewEntered(view);
}

void ViewRegistry::viewLeft(View* view) {
    for (auto* map : std::vector<MediatorMap*>(maps()))
        map->viewLeft(view);
}

void ViewRegistry::viewDestroyed(View* view) {
    for (auto* map : std::vector<MediatorMap*>(maps()))
        map->viewDestroyed(view);
}

} // namespace vexa::fw
