#pragma once

#include "app/view/AlertView.h"
#include "app/view/IMainRoomView.h"
#include "framework/View.h"

#include <QtQml/qqmlregistration.h>

namespace vexa::app {

class VideoView;

// The main room screen; created first at start-up and kept for the whole process. It hosts the
// shared alert, which is drawn in the pop-up layer (see alertView()).
class MainRoomView : public fw::View, public IMainRoomView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its command, drawn by its look")
    Q_PROPERTY(QString background READ background NOTIFY backgroundChanged)
public:
    explicit MainRoomView(QQuickItem* parent = nullptr);
    void setBackground(const QString& url) override;
    QString background() const { return background_; }

    void showAlert(const QString& title, const QString& text, const QStringList& buttonLabels) override;
    void closeAlert() override;

    // The alert's drawing, owned by this view; whoever adds the room screen puts it in the pop-up
    // layer. Its taps come back on this view's bus.
    AlertView* alertView() const { return alert_; }

    // The video area, its child "video".
    VideoView* video() const { return video_; }

signals:
    void backgroundChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QString background_;
    AlertView* alert_;
    VideoView* video_;
};

} // namespace vexa::app
