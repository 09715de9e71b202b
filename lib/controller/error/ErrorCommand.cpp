/*
 * Raises an alert for an error and keeps the command alive until that alert is answered or
 * dropped. execute() asks the virtual alertEvent(), alertVo() and msg() for the content, and
 * buttonCallback() ties each button to a shared Hold.
 */
#include "lib/controller/error/ErrorCommand.h"

#include "lib/constants/AlertConstants.h"

namespace vexa::lib {

// Lets the command go when the last callback of its alert is destroyed. The weak token keeps a hold
// that outlives its command from touching it.
struct ErrorCommand::Hold {
    Hold(ErrorCommand* command, std::weak_ptr<bool> alive)
        : command(command)
        , alive(std::move(alive)) {}
    // A copy would call release() a second time for the same detain().
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() {
        if (!alive.expired()) command->release();
    }
    ErrorCommand* command;
    std::weak_ptr<bool> alive;
};

ErrorCommand::ErrorCommand()
    : alive_(std::make_shared<bool>(true)) {}

void ErrorCommand::execute() {
    // The pointer lets an override return a derived event without slicing it.
    auto event = alertEvent();
    dispatch(*event);
}

std::unique_ptr<AlertEvent> ErrorCommand::alertEvent() {
    return std::make_unique<AlertEvent>(AlertEvent::OPEN, alertVo());
}

AlertVOPtr ErrorCommand::confirmAlert(const QString& title, int type) {
    auto vo = std::make_shared<AlertVO>();
    vo->title = title;
    vo->depictStr = msg();
    vo->type = type;
    vo->closeIsShow = false;
    vo->typeArr = {AlertBtnVO(AlertConstants::BUTTON_CONFIRM, buttonCallback([this] { confirm(); }))};
    return vo;
}

AlertVOPtr ErrorCommand::alertVo() {
    auto vo = std::make_shared<AlertVO>();
    vo->closeIsShow = true;
    vo->type = AlertConstants::REPEAT;
    vo->typeArr = {AlertBtnVO(AlertConstants::BUTTON_CONFIRM, buttonCallback([this] { confirm(); })),
                   AlertBtnVO(AlertConstants::BUTTON_CANCEL, buttonCallback([this] { cancel(); }))};
    vo->depictStr = msg();
    vo->title = QStringLiteral("");
    return vo;
}

QString ErrorCommand::msg() {
    return QStringLiteral("default error!");
}

AlertBtnVO::CallBack ErrorCommand::buttonCallback(std::function<void()> action) {
    // hold_ is weak because an owning pointer here would keep the Hold, and so the command, alive
    // forever. With two buttons, the first call detains and creates the Hold, and the second finds
    // it and shares it.
    auto hold = hold_.lock();
    if (!hold) {
        detain();
        hold = std::make_shared<Hold>(this, alive_);
        hold_ = hold;
    }
    std::weak_ptr<bool> alive = alive_;
    return [this, alive, hold, action = std::move(action)] {
        // A second tap after the command is gone stops here, before this is touched.
        if (alive.expired()) return;
        action();
        release();
    };
}

} // namespace vexa::lib
