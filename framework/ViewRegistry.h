#pragma once

#include <vector>

namespace vexa::fw {

class View;
class MediatorMap;

// Tells every live mediator map when a view enters or leaves a scene.
class ViewRegistry {
public:
    static void addMap(MediatorMap* map);
    static void removeMap(MediatorMap* map);
    static void viewEntered(View* view);
    static void viewLeft(View* view);

private:
    static std::vector<MediatorMap*>& maps();
};

} // namespace vexa::fw
