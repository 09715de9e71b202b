#pragma once

#include "framework/Command.h"
#include "lib/model/ISettingModel.h"

#include <memory>

namespace vexa::lib {

// The balloons have no control in this client: the switch is read and nothing follows.
class SettingBalloonCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<ISettingModel> settingModel_;
};

} // namespace vexa::lib
