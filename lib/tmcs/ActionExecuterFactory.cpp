/*
 * Hands out one shared executer per action code, built on first demand and owned by the map.
 */
#include "lib/tmcs/ActionExecuterFactory.h"

#include "lib/tmcs/AlphaActionExecuter.h"
#include "lib/tmcs/LayerActionExecuter.h"

namespace vexa::lib {

IActionExecuter* ActionExecuterFactory::getActionExecuter(int code) {
    // Unknown codes, including 0, leave before operator[] could add an empty entry for them.
    if (code != LAYER && code != ALPHA) return nullptr;
    auto& made = executers_[code];
    if (!made) {
        if (code == LAYER)
            made = std::make_unique<LayerActionExecuter>();
        else
            made = std::make_unique<AlphaActionExecuter>();
    }
    return made.get();
}

} // namespace vexa::lib
