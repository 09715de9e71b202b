#pragma once

#include "app/view/ITopView.h"
#include "framework/Mediator.h"
#include "lib/model/vo/RoomVO.h"

#include <QList>
#include <QMetaObject>
#include <QStringList>
#include <memory>

namespace vexa::platform {
class ISoftKeyboard;
class ITimerService;
} // namespace vexa::platform

namespace vexa::app {

class Mobile;

// The top bar: phase icon, title and group list from the session; the screen-wide tap toggle with
// its 5 s auto-hide; the quit button and the group choice to their commands.
class TopViewMediator : public fw::MediatorOf<ITopView> {
public:
    static constexpr int AUTO_HIDE_MS = 5000;

    ~TopViewMediator() override;
    void onRegister() override;
    void onRemove() override;

    // A tap that no control took.
    void screenTap();
    // The drop-down's order and labels for a room list.
    static void groupList(const QList<lib::RoomVOPtr>& rooms, QList<lib::RoomVOPtr>& ordered,
                          QStringList& labels);

private:
    void resolve() override;
    void modeChange(int roomId, int status, const QString& label);
    void stopAutoHide();

    QList<lib::RoomVOPtr> rooms_;
    int autoHide_ = 0;
    QMetaObject::Connection taps_;
    std::shared_ptr<Mobile> mobile_;
    std::shared_ptr<platform::ISoftKeyboard> keyboard_;
    std::shared_ptr<platform::ITimerService> timers_;
};

} // namespace vexa::app
