#pragma once

#include "framework/Command.h"
#include "lib/model/IStreamModel.h"

#include <memory>

namespace vexa::lib {

// "ns.settingChange": a live change of one property of a registered stream.
class StreamSettingCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IStreamModel> streamModel_;
};

} // namespace vexa::lib
