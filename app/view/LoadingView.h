/*
 * Declares the start screen as a QML-visible item that C++ alone creates. The mediator writes
 * through the ILoadingView overrides, the look reads the three properties, and clicks travel back
 * from the look through notices.
 */
#pragma once

#include "app/view/ILoadingView.h"
#include "framework/View.h"

#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// The start screen: covers the room until the session parameters arrive.
class LoadingView : public fw::View, public ILoadingView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its command, drawn by its look")
    Q_PROPERTY(QString updateUrl READ updateUrl NOTIFY updateUrlChanged FINAL)
    Q_PROPERTY(QString connectingText READ connectingText NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString updateText READ updateText NOTIFY textsChanged FINAL)
public:
    explicit LoadingView(QQuickItem* parent = nullptr);
    void setUpdateUrl(const QString& url) override;
    void setTexts(const QString& connecting, const QString& update) override;
    QString connectingText() const { return connectingText_; }
    QString updateText() const { return updateText_; }
    void clear() override;
    QString updateUrl() const { return updateUrl_; }
    // Called by the look; it forwards to the signal of the same name in notices.
    Q_INVOKABLE void updateClicked();

signals:
    void updateUrlChanged();
    // Shared by both text properties, because setTexts replaces the two together.
    void textsChanged();

private:
    QString updateUrl_;
    QString connectingText_;
    QString updateText_;
};

} // namespace vexa::app
