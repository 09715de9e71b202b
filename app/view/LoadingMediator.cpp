#include "app/view/LoadingMediator.h"
#include "app/Mobile.h"
#include "framework/View.h"
#include "lib/events/LoginEvent.h"
#include "platform/net/ISystemBrowser.h"

namespace vexa::app {

using lib::LoginEvent;

void LoadingMediator::onRegister() {
    addContextListener(LoginEvent::LOGIN_WEB_INFO, [this](const fw::Event& e) {
        updateUrl_ = static_cast<const LoginEvent&>(e).param.value(QStringLiteral("url")).toString();
        view().setUpdateUrl(updateUrl_);
    });
    addViewListener(ILoadingView::UPDATE_CLICKED, [this](const fw::Event&) {
        inject<platform::ISystemBrowser>()->openUrl(QUrl(updateUrl_));
    });
    addContextListener(LoginEvent::LOGIN_WEB_COMPLETE, [this](const fw::Event&) {
        view().clear();
        if (fw::View* item = viewItem()) {
            inject<Mobile>()->removeView(item);
            item->deleteLater();
        }
    });
}

} // namespace vexa::app
