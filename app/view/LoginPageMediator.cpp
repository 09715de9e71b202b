/*
 * Moves the login screen between its connecting and unreachable states as the web model reports,
 * and removes it when login completes. A retry restarts the page load from here, while quitting is
 * passed to ApplicationQuit. Update info only hides the screen, so its listeners stay registered
 * until completion.
 */
#include "app/view/LoginPageMediator.h"
#include "app/Mobile.h"
#include "app/controller/login/OpenLoginPageCommand.h"
#include "app/model/IWebModel.h"
#include "app/view/LoadingView.h"
#include "framework/View.h"
#include "lib/events/LoginEvent.h"
#include "lib/utils/LanguageUtil.h"
#include "platform/ApplicationQuit.h"

namespace vexa::app {

using lib::LanguageUtil;
using lib::LoginEvent;

void LoginPageMediator::resolve() {
    mobile_ = inject<Mobile>();
    web_ = inject<IWebModel>();
    quit_ = inject<platform::ApplicationQuit>();
}

void LoginPageMediator::onRegister() {
    const LanguageUtil& texts = LanguageUtil::getInstance();
    view().showConnecting(texts.getText(CONNECTING));
    addContextListener(IWebModel::WEBPAGE_UNREACHABLE, [this](const fw::Event&) {
        const LanguageUtil& texts = LanguageUtil::getInstance();
        view().showUnreachable(texts.getText(UNREACHABLE), texts.getText(RETRY), texts.getText(QUIT));
    });
    onView(view().notices, &LoginPageViewSignals::retryClicked, [this] {
        view().showConnecting(LanguageUtil::getInstance().getText(CONNECTING));
        // The web model is initialised on the stage again before each retry's load, and the
        // connecting text already stands by then.
        web_->init(mobile_->stage());
        web_->load(OpenLoginPageCommand::address());
    });
    onView(view().notices, &LoginPageViewSignals::quitClicked, [this] { quit_->quit(); });
    // A newer client is announced: the start screen below offers it, so this screen steps aside.
    addContextListener(LoginEvent::LOGIN_WEB_INFO, [this](const fw::Event&) {
        fw::View* item = viewItem();
        if (!item) return;
        // With no LoadingView among the content group's children nothing is hidden, and this
        // screen stays up.
        for (QQuickItem* screen : mobile_->contentGroup()->childItems())
            if (qobject_cast<LoadingView*>(screen)) item->setVisible(false);
    });
    addContextListener(LoginEvent::LOGIN_WEB_COMPLETE, [this](const fw::Event&) {
        if (fw::View* item = viewItem()) {
            mobile_->removeView(item);
            // Deletion waits for the event loop, because the completion event is still being
            // dispatched.
            item->deleteLater();
        }
    });
}

} // namespace vexa::app
