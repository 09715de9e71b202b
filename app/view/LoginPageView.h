#pragma once

#include "app/view/ILoginPageView.h"
#include "framework/View.h"

#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// Covers the room while the web login page loads, and says so with Retry and Quit when the page
// cannot be reached. The web page, once it asks to be shown, lies above it.
class LoginPageView : public fw::View, public ILoginPageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the login page's command, drawn by its look")
    Q_PROPERTY(bool unreachable READ unreachable NOTIFY changed FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    Q_PROPERTY(QString retryLabel READ retryLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString quitLabel READ quitLabel NOTIFY changed FINAL)
public:
    explicit LoginPageView(QQuickItem* parent = nullptr);

    void showConnecting(const QString& text) override;
    void showUnreachable(const QString& text, const QString& retry, const QString& quit) override;

    bool unreachable() const { return unreachable_; }
    QString message() const { return message_; }
    QString retryLabel() const { return retry_; }
    QString quitLabel() const { return quit_; }
    Q_INVOKABLE void retryClicked();
    Q_INVOKABLE void quitClicked();

signals:
    void changed();

private:
    bool unreachable_ = false;
    QString message_, retry_, quit_;
};

} // namespace vexa::app
