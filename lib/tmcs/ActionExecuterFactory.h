#pragma once

#include "lib/tmcs/IActionExecuter.h"

#include <map>
#include <memory>

namespace vexa::lib {

// The executer of each action code, made on first request and kept by the factory.
class ActionExecuterFactory {
public:
    static constexpr int LAYER = 1;
    static constexpr int ALPHA = 2;

    IActionExecuter* getActionExecuter(int code);

private:
    std::map<int, std::unique_ptr<IActionExecuter>> executers_;
};

} // namespace vexa::lib
