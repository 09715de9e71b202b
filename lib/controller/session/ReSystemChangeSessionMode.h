#pragma once

#include "framework/Command.h"
#include "lib/model/IMeetingModel.h"

#include <memory>

namespace vexa::lib {

// System command 22: the lesson phase goes into the meeting record and the top bar is told.
class ReSystemChangeSessionMode final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IMeetingModel> meetingModel_;
};

} // namespace vexa::lib
