#pragma once

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVideoSink>

namespace vexa::app {

// Draws the latest picture of a video sink, stretched over the item (the video area sizes the item
// to the picture's fitted rectangle). A live stream writes into the surface's own sink; a player
// that has a sink of its own is followed instead. Painted in software, so it shows in every scene
// graph backend.
class VideoSurface : public QQuickPaintedItem {
    Q_OBJECT
public:
    explicit VideoSurface(QQuickItem* parent = nullptr);

    QVideoSink* sink() { return &sink_; }
    // Shows the pictures of another sink from now on; null goes back to the own one.
    void follow(QVideoSink* source);
    // Forgets the picture on show.
    void clear();
    QImage picture() const { return picture_; }
    qint64 framesShown() const { return frames_; }

    void paint(QPainter* painter) override;

private:
    void show(const QVideoFrame& frame);

    QVideoSink sink_;
    QPointer<QVideoSink> source_;
    QMetaObject::Connection sourceConnection_;
    QImage picture_;
    qint64 frames_ = 0;
};

} // namespace vexa::app
