#pragma once

#include "framework/Command.h"
#include "lib/service/parse/system/PackSystemOut_13.h"

namespace vexa::lib {

class AudioSettingVO;

// A participant's voice setting from the server (system commands 13 and 15): stored, and for the own
// user applied to the microphone, the camera and the own audio stream. Values are kept within what
// those accept; a value that is not a number keeps the current one.
class ReSystemModifyVoiceSetting : public fw::Command {
public:
    void execute() override;

    PackSystemOut_13 result;
    int userId = 0;

protected:
    virtual void update2UI(const AudioSettingVO&) {}
};

} // namespace vexa::lib
