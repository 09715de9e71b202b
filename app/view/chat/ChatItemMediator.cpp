/*
 * Passes a newly arrived head picture to its chat row when the event's user id matches the row's
 * sender.
 */
#include "app/view/chat/ChatItemMediator.h"
#include "lib/events/HeadIconEvent.h"

namespace vexa::app {

void ChatItemMediator::onRegister() {
    addContextListener(lib::HeadIconEvent::UPDATE_PHOTO, [this](const fw::Event& e) {
        const auto* photo = dynamic_cast<const lib::HeadIconEvent*>(&e);
        if (photo && photo->userId == view().userId()) view().updateHead(photo->bitmap);
    });
}

} // namespace vexa::app
