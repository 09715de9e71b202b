#pragma once

#include "app/view/IMainRoomView.h"
#include "framework/Mediator.h"

#include <QPointer>

namespace vexa::lib {
class LibTheVoteStartEvent;
}

namespace vexa::app {

class TheVote;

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
    void openVote(const lib::LibTheVoteStartEvent& start);

    bool showLoading_ = false;
    int orientationListener_ = 0;
    int swipeListener_ = 0;
    QPointer<TheVote> vote_; // made on the first vote, kept for the run
};

} // namespace vexa::app
