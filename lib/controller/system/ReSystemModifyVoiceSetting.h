#pragma once

#include "framework/Command.h"
#include "lib/model/ICamModel.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IMicMode.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/parse/system/PackSystemOut_13.h"

#include <memory>

namespace vexa::lib {

class AudioSettingVO;

// A participant's voice setting from the server (system commands 13 and 15): stored, and for the own
// user applied to the microphone, the camera and the own audio stream. Values are kept within what
// those accept; a value that is not a number keeps the current one.
class ReSystemModifyVoiceSetting : public fw::Command {
public:
    void resolve() override;
    void execute() override;

    PackSystemOut_13 result;
    int userId = 0;

protected:
    virtual void update2UI(const AudioSettingVO&) {}

private:
    std::shared_ptr<ISettingModel> settingModel_;
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IMicMode> micMode_;
    std::shared_ptr<ICamModel> camModel_;
    std::shared_ptr<IMeetingModel> meetingModel_;
};

} // namespace vexa::lib
