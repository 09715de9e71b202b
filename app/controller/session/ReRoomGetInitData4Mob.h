#pragma once

#include "app/model/IUIModel.h"
#include "lib/controller/session/ReRoomGetInitDataCommand.h"

#include <memory>

namespace vexa::app {

// The room's initial data, then the chat texts and the feature switches; the tab switches the main
// view unless the teacher's camera is chosen.
class ReRoomGetInitData4Mob final : public lib::ReRoomGetInitDataCommand {
public:
    void resolve() override;
    void execute() override;

protected:
    void updateTopTab() override;

private:
    std::shared_ptr<IUIModel> uIModel_;
};

} // namespace vexa::app
