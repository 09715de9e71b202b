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
public:
    explicit LoadingView(QQuickItem* parent = nullptr);
    void setUpdateUrl(const QString& url) override;
    void clear() override;
    QString updateUrl() const { return updateUrl_; }
    Q_INVOKABLE void updateClicked();

signals:
    void updateUrlChanged();

private:
    QString updateUrl_;
};

} // namespace vexa::app
