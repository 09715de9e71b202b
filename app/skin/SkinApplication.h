#pragma once

#include <QQuickItem>

namespace vexa::app {

// The skin of the application root: one content group, states "normal" and "disabled".
class SkinApplication : public QQuickItem {
    Q_OBJECT
public:
    explicit SkinApplication(QQuickItem* parent = nullptr);
    QQuickItem* contentGroup() const { return contentGroup_; }
    void setSkinState(const QString& state);

private:
    QQuickItem* contentGroup_;
};

} // namespace vexa::app
