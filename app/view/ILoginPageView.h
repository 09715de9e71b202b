#pragma once

#include "framework/ViewFace.h"

#include <QString>

namespace vexa::app {

// What the mediator may do to the login page's own screen, the one under the web page.
class ILoginPageView : public virtual fw::ViewFace {
public:
    // Raised on the view's own bus when its buttons are tapped.
    static inline const QString RETRY_CLICKED = QStringLiteral("LoginPageView.retryClicked");
    static inline const QString QUIT_CLICKED = QStringLiteral("LoginPageView.quitClicked");

    // While the page loads: a line saying so.
    virtual void showConnecting(const QString& text) = 0;
    // The page cannot be reached: the reason, with Retry and Quit.
    virtual void showUnreachable(const QString& text, const QString& retry, const QString& quit) = 0;
};

} // namespace vexa::app
