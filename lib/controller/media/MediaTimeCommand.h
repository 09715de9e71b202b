#pragma once

#include "lib/controller/media/SharedMediaBase.h"

namespace vexa::lib {

// A play-time tick of the player: end detection, the paused hold and the position report.
class MediaTimeCommand : public SharedMediaBase {
public:
    void execute() override;

private:
    void endNotice(const std::shared_ptr<MediaVO>& file);
};

} // namespace vexa::lib
