#pragma once

#include "app/view/IVideoView.h"
#include "framework/Mediator.h"

namespace vexa::app {

// Drives the video area from the bus: the main teacher's camera, teacher-camera mode, the screen
// share, the shared media file and the logout.
class VideoMediator : public fw::MediatorOf<IVideoView> {
public:
    // Above the command bindings: the picture is attached before the loaded command applies the state.
    static constexpr int LOADED_PRIORITY = 10;

    void onRegister() override;

    int teacherId() const { return teacherId_; }

private:
    int teacherId_ = 0;
};

} // namespace vexa::app
