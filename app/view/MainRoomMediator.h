#pragma once

#include "app/view/IMainRoomView.h"
#include "framework/Mediator.h"

#include <QPointer>
#include <memory>

namespace vexa::lib {
class LibTheVoteStartEvent;
}
namespace vexa::platform {
class IScreenOrientation;
class ISwipeGestures;
} // namespace vexa::platform

namespace vexa::app {

class Mobile;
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
    void resolve() override;
    void applyOrientation(bool follow);
    void changeViewsVisible(int tab);
    void countIng(int second, int status);
    void hideButtonFor(int fileId);
    void openVote(const lib::LibTheVoteStartEvent& start);

    bool showLoading_ = false;
    int orientationListener_ = 0;
    int swipeListener_ = 0;
    QPointer<TheVote> vote_; // made on the first vote, kept for the run
    std::shared_ptr<Mobile> mobile_;
    std::shared_ptr<platform::ISwipeGestures> swipes_;
    std::shared_ptr<platform::IScreenOrientation> orientation_;
};

} // namespace vexa::app
