#pragma once

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QVideoSink>
#include <memory>

namespace vexa::app {

// Shows the latest picture of a video sink as one texture stretched over the item (the video area
// sizes the item to the picture's fitted rectangle), so a new picture updates this node alone. A
// live stream writes into the surface's own sink, made at its first use: making a sink loads the
// media plugins, which only a played stream needs. A player that has a sink of its own is followed
// instead.
class VideoSurface : public QQuickItem {
    Q_OBJECT
public:
    explicit VideoSurface(QQuickItem* parent = nullptr);
    ~VideoSurface() override;

    QVideoSink* sink();
    // Shows the pictures of another sink from now on; null goes back to the own one.
    void follow(QVideoSink* source);
    // Forgets the picture on show.
    void clear();
    QImage picture() const { return picture_; }
    // The size of the pictures as decoded; empty before the first.
    QSize pictureSize() const { return picture_.size(); }
    qint64 framesShown() const { return frames_; }

signals:
    void pictureSizeChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void show(const QVideoFrame& frame);

    std::unique_ptr<QVideoSink> sink_;
    QPointer<QVideoSink> source_;
    QMetaObject::Connection sourceConnection_;
    QImage picture_;
    bool pictureChanged_ = false;
    qint64 frames_ = 0;
};

} // namespace vexa::app
