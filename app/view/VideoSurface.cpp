#include "app/view/VideoSurface.h"

#include <QPainter>
#include <QVideoFrame>

namespace vexa::app {

VideoSurface::VideoSurface(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    connect(&sink_, &QVideoSink::videoFrameChanged, this, &VideoSurface::show);
}

void VideoSurface::follow(QVideoSink* source) {
    if (sourceConnection_) disconnect(sourceConnection_);
    source_ = source;
    if (source && source != &sink_)
        sourceConnection_ = connect(source, &QVideoSink::videoFrameChanged, this, &VideoSurface::show);
}

void VideoSurface::clear() {
    picture_ = {};
    update();
}

void VideoSurface::show(const QVideoFrame& frame) {
    if (!frame.isValid()) return;
    picture_ = frame.toImage();
    ++frames_;
    update();
}

void VideoSurface::paint(QPainter* painter) {
    if (picture_.isNull()) return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), picture_);
}

} // namespace vexa::app
