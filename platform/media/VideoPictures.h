#pragma once

#include <QImage>
#include <QVideoFrame>

namespace vexa::platform::media {

// A video frame as a picture to show. The 4:2:0 frames of the decoders and players are converted on
// the processor: Qt's own conversion renders them through a graphics context, which on a machine
// without a graphics processor costs more than the rest of showing the picture.
class VideoPictures {
public:
    static QImage toImage(const QVideoFrame& frame);
};

} // namespace vexa::platform::media
