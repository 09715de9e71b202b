#pragma once

#include "app/view/IMainRoomView.h"
#include "framework/View.h"

namespace vexa::app {

class VideoView;

// The main room screen; created first at start-up and kept for the whole process. It hosts the
// shared alert.
class MainRoomView : public fw::View, public IMainRoomView {
    Q_OBJECT
    Q_PROPERTY(QString background READ background NOTIFY backgroundChanged)
    Q_PROPERTY(bool alertVisible READ alertVisible NOTIFY alertChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertChanged)
    Q_PROPERTY(QString alertText READ alertText NOTIFY alertChanged)
    Q_PROPERTY(QStringList alertButtons READ alertButtons NOTIFY alertChanged)
public:
    explicit MainRoomView(QQuickItem* parent = nullptr);
    void setBackground(const QString& url) override;
    QString background() const { return background_; }

    void showAlert(const QString& title, const QString& text, const QStringList& buttonLabels) override;
    void closeAlert() override;
    bool alertVisible() const { return alertVisible_; }
    QString alertTitle() const { return alertTitle_; }
    QString alertText() const { return alertText_; }
    QStringList alertButtons() const { return alertButtons_; }

    // The video area, its child "video".
    VideoView* video() const { return video_; }

    // Called by the look when a button of the alert is tapped.
    Q_INVOKABLE void tapAlertButton(int index);

signals:
    void backgroundChanged();
    void alertChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    VideoView* video_;
    QString background_;
    bool alertVisible_ = false;
    QString alertTitle_;
    QString alertText_;
    QStringList alertButtons_;
};

} // namespace vexa::app
