#pragma once

#include "app/view/IMainRoomView.h"
#include "framework/Mediator.h"

namespace vexa::app {

// Drives the room screen: layout by orientation and chat toggle, content by tab, swipes into page
// turns, the back-to-teacher-page button, the shared alert, the countdown and the key relay.
class MainRoomMediator : public fw::MediatorOf<IMainRoomView> {
public:
    MainRoomMediator();
    ~MainRoomMediator() override;

    void onRegister() override;
    void onRemove() override;

    bool showLoading() const { return showLoading_; }

private:
    void applyOrientation(bool follow);
    void changeViewsVisible(int tab);
    void countIng(int second, int status);
    void hideButtonFor(int fileId);

    bool showLoading_ = false;
    int orientationListener_ = 0;
    int swipeListener_ = 0;
};

} // namespace vexa::app
