#pragma once

#include "lib/controller/media/UserVideoCommand.h"

namespace vexa::lib {

// Closes a participant's video stream; the participant need not be registered any more.
class CloseUserVideoCommand : public UserVideoCommand {
public:
    void execute() override;

protected:
    virtual void closeStream();
    // Runs after the stream is closed.
    virtual void afterClose() {}
};

} // namespace vexa::lib
