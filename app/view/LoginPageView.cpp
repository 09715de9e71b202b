/*
 * Keeps the login screen's state for its look: each show method sets the flag and texts, then
 * emits one shared signal. Clicks from the look go out through notices.
 */
#include "app/view/LoginPageView.h"

namespace vexa::app {

LoginPageView::LoginPageView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/LoginPageViewLook.qml"), parent) {}

void LoginPageView::showConnecting(const QString& text) {
    // The retry and quit labels keep their last texts.
    unreachable_ = false;
    message_ = text;
    emit changed();
}

void LoginPageView::showUnreachable(const QString& text, const QString& retry, const QString& quit) {
    unreachable_ = true;
    message_ = text;
    retry_ = retry;
    quit_ = quit;
    emit changed();
}

void LoginPageView::retryClicked() {
    emit notices.retryClicked();
}

void LoginPageView::quitClicked() {
    emit notices.quitClicked();
}

} // namespace vexa::app
