/*
 * Listens for the back key while a session runs and asks before leaving. execute() detains the
 * command and registers one listener; each back press then opens an alert. Confirming removes the
 * listener, runs ExitCommand and releases the command, while cancelling only closes the alert and
 * leaves the listener ready for the next press.
 */
#include "app/controller/login/MonitorSystemKeyCommand.h"
#include "app/controller/login/ExitCommand.h"
#include "framework/CommandMap.h"
#include "lib/constants/AlertConstants.h"
#include "lib/events/AlertEvent.h"
#include "lib/utils/LanguageUtil.h"
#include "platform/input/KeyMonitor.h"

namespace vexa::app {

using namespace vexa::lib;

void MonitorSystemKeyCommand::resolve() {
    keyMonitor_ = inject<platform::KeyMonitor>();
}

void MonitorSystemKeyCommand::execute() {
    detain();
    auto keys = keyMonitor_;
    listener_ = keys->addListener([this](platform::KeyDownEvent& key) {
        // Other keys pass on untouched to the remaining listeners.
        if (!key.isBack()) return;
        // The oldest monitor keeps the press: no other monitor asks a second time.
        key.preventDefault();
        key.stopImmediatePropagation();
        auto vo = std::make_shared<AlertVO>();
        vo->type = AlertConstants::SIGN_OUT;
        vo->closeIsShow = true;
        vo->typeArr = {
            AlertBtnVO(AlertConstants::BUTTON_CONFIRM,
                       [this] {
                           // Removed first, so a back press during the exit can't open the
                           // question again; release() comes last because the steps before it use
                           // members.
                           keyMonitor_->removeListener(listener_);
                           commandMap().execute<ExitCommand>();
                           release();
                       }),
            AlertBtnVO(AlertConstants::BUTTON_CANCEL, [this] { dispatch(AlertEvent(AlertEvent::CLOSE)); })};
        // Looked up at each press, so the alert uses the texts loaded at that moment.
        vo->depictStr = LanguageUtil::getInstance().getText(311121);
        vo->title = LanguageUtil::getInstance().getText(560);
        dispatch(AlertEvent(AlertEvent::OPEN, vo));
    });
}

} // namespace vexa::app
