/*
 * Receives video frames, converts each valid one to an image and uploads it as a texture when the
 * scene graph next syncs. Frames reach show() from the own sink or from a followed one; show() and
 * clear() raise a changed flag and request an update, and updatePaintNode() lowers the flag once
 * the texture is made. A size signal goes out only when the picture's size changes.
 */
#include "app/view/VideoSurface.h"
#include "platform/media/VideoPictures.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QVideoFrame>

namespace vexa::app {

VideoSurface::VideoSurface(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

VideoSurface::~VideoSurface() = default;

QVideoSink* VideoSurface::sink() {
    if (!sink_) {
        sink_ = std::make_unique<QVideoSink>();
        connect(sink_.get(), &QVideoSink::videoFrameChanged, this, &VideoSurface::show);
    }
    return sink_.get();
}

void VideoSurface::follow(QVideoSink* source) {
    // Dropped first, or frames of the old and new source would alternate.
    if (sourceConnection_) disconnect(sourceConnection_);
    source_ = source;
    // The own sink is already connected in sink(); a second connection would show each of its
    // frames twice.
    if (source && source != sink_.get())
        sourceConnection_ = connect(source, &QVideoSink::videoFrameChanged, this, &VideoSurface::show);
}

void VideoSurface::clear() {
    const bool resized = !picture_.isNull();
    picture_ = {};
    pictureChanged_ = true;
    update();
    if (resized) emit pictureSizeChanged();
}

void VideoSurface::show(const QVideoFrame& frame) {
    if (!frame.isValid()) return;
    const QSize before = picture_.size();
    picture_ = platform::media::VideoPictures::toImage(frame);
    ++frames_;
    pictureChanged_ = true;
    update();
    if (picture_.size() != before) emit pictureSizeChanged();
}

QSGNode* VideoSurface::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (picture_.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node frees its texture when that is replaced or the node is deleted; otherwise each
        // frame would leak one.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        // A new node has no texture, so the picture is uploaded even if it was already shown by an
        // earlier node.
        pictureChanged_ = true;
    }
    if (pictureChanged_) {
        node->setTexture(window()->createTextureFromImage(picture_));
        pictureChanged_ = false;
    }
    node->setRect(boundingRect());
    return node;
}

} // namespace vexa::app
