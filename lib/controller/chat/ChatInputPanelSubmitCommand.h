#pragma once

#include "framework/Command.h"

#include <QtGlobal>
#include <functional>

namespace vexa::lib {

// A submitted message becomes a send request; nothing is stored until the server's copy returns.
class ChatInputPanelSubmitCommand final : public fw::Command {
public:
    void execute() override;

    // The device clock in ms since 1970; tests set their own.
    static void setClock(std::function<qint64()> clock);
};

} // namespace vexa::lib
