#pragma once

#include "framework/Command.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IResModel.h"

#include <memory>

namespace vexa::lib {

// Finishes the start-up batch: registers its asset library, builds the smiley tables from the two
// lists of the meeting's language and tells the chat views.
class LoadingCompleteCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IResModel> resModel_;
    std::shared_ptr<IMeetingModel> meetingModel_;
};

} // namespace vexa::lib
