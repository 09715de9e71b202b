#pragma once

#include "lib/controller/media/UserVideoCommand.h"

namespace vexa::lib {

// Publishes the own camera or plays another participant's video on "videoFMS", then tells the video
// area and the ticker.
class OpenUserVideoCommand : public UserVideoCommand {
public:
    void execute() override;

protected:
    // Opens the stream and raises the update and the ticker line; false when nothing was opened.
    virtual bool openStream();
    // Runs after the open, whether or not a stream was opened.
    virtual void afterOpen() {}
    virtual void alertNoCamera();
};

} // namespace vexa::lib
