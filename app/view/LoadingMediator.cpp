/*
 * Fills the start screen with its texts when registered, then waits for login events. An update
 * address from the web info goes to the view and is opened in the system browser on a click; login
 * completion clears and removes the view.
 */
#include "app/view/LoadingMediator.h"
#include "app/Mobile.h"
#include "app/controller/login/LanguageFile.h"
#include "framework/View.h"
#include "lib/events/LoginEvent.h"
#include "platform/net/ISystemBrowser.h"

namespace vexa::app {

using lib::LoginEvent;

namespace {
constexpr int CONNECTING = 480126;
constexpr int UPDATE = 480127;
} // namespace

void LoadingMediator::resolve() {
    mobile_ = inject<Mobile>();
    browser_ = inject<platform::ISystemBrowser>();
}

void LoadingMediator::onRegister() {
    // The session has not loaded its language yet: the link's, else the system's.
    QString language = mobile_->startLanguage();
    if (language.isEmpty()) language = LanguageFile::systemLanguage();
    view().setTexts(LanguageFile::textOf(language, CONNECTING), LanguageFile::textOf(language, UPDATE));
    listen<LoginEvent>(LoginEvent::LOGIN_WEB_INFO, [this](const LoginEvent& e) {
        // Kept here too, since the click signal carries no address; a param without "url" gives an
        // empty string.
        updateUrl_ = e.param.value(QStringLiteral("url")).toString();
        view().setUpdateUrl(updateUrl_);
    });
    onView(view().notices, &LoadingViewSignals::updateClicked,
           [this] { browser_->openUrl(QUrl(updateUrl_)); });
    addContextListener(LoginEvent::LOGIN_WEB_COMPLETE, [this](const fw::Event&) {
        view().clear();
        if (fw::View* item = viewItem()) {
            mobile_->removeView(item);
            // Deleted from the event loop, as this handler still runs inside the event's dispatch.
            item->deleteLater();
        }
    });
}

} // namespace vexa::app
