#pragma once

#include <vector>

namespace vexa::fw {

class View;
class MediatorMap;

// Tells every live mediator map when a view enters or leaves a scene, and when one is destroyed.
class ViewRegistry {
public:
    static void addMap(MediatorMap* map);
    static void removeMap(MediatorMap* map);
    static void viewEntered(View* view);
    static void viewLeft(View* view);
    // From View's destructor: the derived view is gone, only its address is left.
    static void viewDestroyed(View* view);

private:
    static std::vector<MediatorMap*>& maps();
};

} // namespace vexa::fw
