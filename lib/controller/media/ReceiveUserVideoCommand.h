#pragma once

#include "lib/controller/media/UserVideoCommand.h"
#include "lib/model/ICamModel.h"
#include "lib/model/IStreamModel.h"

#include <memory>

namespace vexa::lib {

// Hides or shows a participant's video without closing its stream; asks for the stream when there
// is none to show.
class ReceiveUserVideoCommand final : public UserVideoCommand {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IStreamModel> streamModel_;
    std::shared_ptr<ICamModel> camModel_;
};

} // namespace vexa::lib
