#include "app/controller/StartUpCompleteCommand.h"
#include "app/Mobile.h"
#include "app/controller/login/CheckLoginCommand.h"
#include "app/controller/login/CheckNetWorkCommand.h"
#include "app/view/LoadingView.h"
#include "app/view/MainRoomView.h"
#include "app/view/TopView.h"
#include "framework/CommandMap.h"
#include "lib/events/ScreenRotationStatusEvent.h"
#include "lib/utils/Logger.h"

namespace vexa::app {

void StartUpCompleteCommand::resolve() {
    mobile_ = inject<Mobile>();
}

void StartUpCompleteCommand::execute() {
    lib::Logger::log(QStringLiteral("start up complete!"));
    auto root = mobile_;
    // Each view's mediator registers as the view enters the scene, so all three exist before the
    // rotation notice below.
    auto* room = new MainRoomView;
    root->addView(room);
    root->coverWithPopUp(room->alertView()); // the shared alert is drawn above every screen
    root->addView(new TopView);
    root->addView(new LoadingView);
    dispatch(lib::ScreenRotationStatusEvent(lib::ScreenRotationStatusEvent::ISROTATION, false));
    commandMap().execute<CheckNetWorkCommand>();
    commandMap().execute<CheckLoginCommand>();
}

} // namespace vexa::app
