#pragma once

#include "framework/Command.h"
#include "lib/model/IRoomSettingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/parse/room/RoomSettingVO.h"

#include <memory>

namespace vexa::lib {

// "screenFMS" has come up: the own room's share is synced again, unless the own user is the sharer.
class CheckScreenShareCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

    // The sharer's id read back out of the stream name: the leading digits after the configured base
    // name; 0 without the base name or digits.
    static int sharerId(const QString& streamName, const QString& baseName);

private:
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IRoomSettingModel> roomSettingModel_;
};

} // namespace vexa::lib
