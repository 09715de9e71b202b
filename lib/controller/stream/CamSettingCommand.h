#pragma once

#include "framework/Command.h"
#include "lib/model/ICamModel.h"

#include <memory>

namespace vexa::lib {

// "cam.change": one setting of the default camera, named by a CamSettingConst key.
class CamSettingCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<ICamModel> camModel_;
};

} // namespace vexa::lib
