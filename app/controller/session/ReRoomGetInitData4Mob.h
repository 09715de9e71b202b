#pragma once

#include "lib/controller/session/ReRoomGetInitDataCommand.h"

namespace vexa::app {

// The room's initial data, then the chat texts and the feature switches; the tab switches the main
// view unless the teacher's camera is chosen.
class ReRoomGetInitData4Mob final : public lib::ReRoomGetInitDataCommand {
public:
    void execute() override;

protected:
    void updateTopTab() override;
};

} // namespace vexa::app
