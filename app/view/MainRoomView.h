#pragma once

#include "app/view/IMainRoomView.h"
#include "framework/View.h"

namespace vexa::app {

// The main room screen; created first at start-up and kept for the whole process.
class MainRoomView : public fw::View, public IMainRoomView {
    Q_OBJECT
    Q_PROPERTY(QString background READ background NOTIFY backgroundChanged)
public:
    explicit MainRoomView(QQuickItem* parent = nullptr);
    void setBackground(const QString& url) override;
    QString background() const { return background_; }

signals:
    void backgroundChanged();

private:
    QString background_;
};

} // namespace vexa::app
