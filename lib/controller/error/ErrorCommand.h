#pragma once

#include "framework/Command.h"
#include "lib/events/AlertEvent.h"
#include "lib/model/vo/AlertVO.h"

#include <QString>
#include <functional>
#include <memory>

namespace vexa::lib {

// The base of the commands that turn an error into an alert. Subclasses change the record, the
// text, what the buttons do and the steps around raising it. The command stays alive while its
// alert can still be answered: until a button is tapped or the alert record is dropped.
class ErrorCommand : public fw::Command {
public:
    ErrorCommand();
    void execute() override;

protected:
    virtual std::unique_ptr<AlertEvent> alertEvent();
    virtual AlertVOPtr alertVo();
    virtual QString msg();
    virtual void confirm() {}
    virtual void cancel() {}

    // A button callback that runs `action` on this command once and then lets the command go. All
    // callbacks made for one alert share one hold, so dropping that alert unanswered lets it go too.
    AlertBtnVO::CallBack buttonCallback(std::function<void()> action);
    // The alert most errors raise: a title, msg() as its text, no close button and one confirm
    // button that runs confirm().
    AlertVOPtr confirmAlert(const QString& title, int type);

private:
    struct Hold;
    std::shared_ptr<bool> alive_;
    std::weak_ptr<Hold> hold_;
};

} // namespace vexa::lib
