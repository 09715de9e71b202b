#pragma once

#include "framework/Command.h"
#include "lib/model/IUserModel.h"

#include <QtGlobal>
#include <functional>
#include <memory>

namespace vexa::lib {

// A submitted message becomes a send request; nothing is stored until the server's copy returns.
class ChatInputPanelSubmitCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

    // The device clock in ms since 1970; tests set their own.
    static void setClock(std::function<qint64()> clock);

private:
    std::shared_ptr<IUserModel> userModel_;
};

} // namespace vexa::lib
