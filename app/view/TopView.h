#pragma once

#include "app/view/ITopView.h"
#include "framework/View.h"

#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// The top bar; created second at start-up and kept for the whole process.
class TopView : public fw::View, public ITopView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its command, drawn by its look")
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
public:
    explicit TopView(QQuickItem* parent = nullptr);
    void setStatusText(const QString& text) override;
    QString statusText() const { return statusText_; }

signals:
    void statusTextChanged();

private:
    QString statusText_;
};

} // namespace vexa::app
