#pragma once

#include "framework/Command.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IRoomSettingModel.h"
#include "lib/model/IStreamModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/stream/IStreamService.h"

#include <memory>

namespace vexa::lib {

// Plays the own room's shared screen on "screenFMS" (connecting it first when needed) and hands it to
// the video area at 1024 x 768, or closes it when the share is off.
class SyncScrrenShareCommand final : public fw::Command {
public:
    static constexpr int SHOWN_WIDTH = 1024;
    static constexpr int SHOWN_HEIGHT = 768;

    void resolve() override;

    void execute() override;

private:
    void play(const QString& streamName, int role);
    void close();
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IRoomSettingModel> roomSettingModel_;
    std::shared_ptr<IStreamService> streamService_;
    std::shared_ptr<IMeetingModel> meetingModel_;
    std::shared_ptr<IStreamModel> streamModel_;
};

} // namespace vexa::lib
