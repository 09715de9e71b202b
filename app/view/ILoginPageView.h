#pragma once

#include "framework/ViewFace.h"

#include <QObject>
#include <QString>

namespace vexa::app {

// What the login page's screen raises when its buttons are tapped.
class LoginPageViewSignals : public QObject {
    Q_OBJECT
signals:
    void retryClicked();
    void quitClicked();
};

// What the mediator may do to the login page's own screen, the one under the web page.
class ILoginPageView : public virtual fw::ViewFace {
public:
    LoginPageViewSignals notices;

    // While the page loads: a line saying so.
    virtual void showConnecting(const QString& text) = 0;
    // The page cannot be reached: the reason, with Retry and Quit.
    virtual void showUnreachable(const QString& text, const QString& retry, const QString& quit) = 0;
};

} // namespace vexa::app
