/*
 * Holds the state of the video area and places three picture surfaces over its look. Setters store
 * a flag, text or size and emit changed() so the look reads the properties again; those that
 * affect a surface also run layout(), which derives visibility and rectangles from the stored
 * state. Live streams write straight into a surface's sink and are held weakly, while the media
 * picture follows a sink handed in from outside. For camera and screen, one flag says that a
 * stream is attached and another that the layer is visible, and they change independently.
 */
#include "app/view/VideoView.h"

#include "app/view/VideoGeometry.h"
#include "app/view/VideoSurface.h"
#include "lib/constants/MediaStatus.h"
#include "lib/model/Stream.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/LanguageUtil.h"
#include "platform/loader/AssetLocator.h"
#include "platform/media/ILiveStream.h"

#include <QBuffer>
#include <QFile>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace vexa::app {

namespace {
// A picture of the assets folder as the look's image source; empty when there is no such file.
QString assetSource(const QString& address) {
    const auto resolved = platform::AssetLocator::resolve(address);
    if (resolved.kind != platform::AssetLocator::Kind::Local || !QFile::exists(resolved.localPath)) return {};
    return QUrl::fromLocalFile(resolved.localPath).toString();
}

// Encodes the picture as PNG in memory, so the look can take it as an image source without a file
// on disk.
QString dataUrl(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// Takes the sink off a stream that is still alive, so it stops writing into the surface. A stream
// already gone needs only the reset.
void detach(std::weak_ptr<lib::Stream>& held) {
    if (const auto stream = held.lock()) stream->live().setVideoSink(nullptr);
    held.reset();
}
} // namespace

VideoView::VideoView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/VideoViewLook.qml"), parent)
    , camera_(new VideoSurface(this))
    , screen_(new VideoSurface(this))
    , media_(new VideoSurface(this)) {
    setObjectName(QStringLiteral("video"));
    camera_->setObjectName(QStringLiteral("cameraPicture"));
    screen_->setObjectName(QStringLiteral("screenPicture"));
    media_->setObjectName(QStringLiteral("mediaPicture"));
    for (VideoSurface* s : {camera_, screen_, media_})
        s->setVisible(false);
    // A camera picture keeps its own shape once it is known.
    connect(camera_, &VideoSurface::pictureSizeChanged, this, &VideoView::layout);
    connect(screen_, &VideoSurface::pictureSizeChanged, this, &VideoView::layout);
    // Starts with the default head picture until a photo arrives.
    updateHead({});
}

// A stream can outlive the view. The surfaces, which own the sinks, are destroyed after this body
// has run, so the sinks must come off the streams here.
VideoView::~VideoView() {
    detach(cameraStream_);
    detach(screenStream_);
}

void VideoView::itemChange(ItemChange change, const ItemChangeData& value) {
    View::itemChange(change, value);
    // A null window means the item is leaving its scene, and there is nothing to place then.
    if (change == ItemSceneChange && value.window) placeSurfaces();
    if (change == ItemParentHasChanged && value.item) {
        // The area fills its parent.
        setSize(value.item->size());
        connect(value.item, &QQuickItem::widthChanged, this, [this] { setWidth(parentItem()->width()); });
        connect(value.item, &QQuickItem::heightChanged, this, [this] { setHeight(parentItem()->height()); });
    }
}

// Moves each surface under the look's item of that object name, which sets its stacking among the
// look's items. A surface whose host is not found stays a direct child of the view.
void VideoView::placeSurfaces() {
    if (!look()) return;
    const std::pair<VideoSurface*, const char*> places[] = {
        {camera_, "videoDisplay"}, {screen_, "screenVideoDisplay"}, {media_, "mediaDisplay"}};
    for (const auto& [surface, name] : places)
        if (auto* host = look()->findChild<QQuickItem*>(QLatin1String(name))) surface->setParentItem(host);
    layout();
}

void VideoView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    View::geometryChange(newGeometry, oldGeometry);
    // The look has to take the new size too, as the surfaces are placed in coordinates of the
    // whole area.
    if (look()) look()->setSize(newGeometry.size());
    layout();
}

// With an area of 1280 x 720 and a 240 x 240 camera reference, the camera first gets 720 x 720 at
// x 280. Once a 640 x 360 picture is decoded, its size signal runs this again and the picture
// fills the whole area.
void VideoView::layout() {
    const QSizeF area = size();
    const auto place = [](VideoSurface* s, QRectF r) {
        s->setPosition(r.topLeft());
        s->setSize(r.size());
    };
    camera_->setVisible(cameraOn_);
    if (cameraOn_)
        place(camera_, VideoGeometry::pictureFit(
                           area, VideoGeometry::cameraReference(cameraRef_, QSizeF(camera_->pictureSize()))));
    screen_->setVisible(screenOn_);
    if (screenOn_)
        place(screen_, VideoGeometry::pictureFit(area, VideoGeometry::screenReference(
                                                           screenSize_, QSizeF(screen_->pictureSize()))));
    // While the audio animation shows, the media video is neither placed nor framed.
    const bool media = mediaShown_ && !musicVisible_ && movieSize_.width() > 0 && movieSize_.height() > 0;
    // Hidden as well until the movie's width and height are both known and positive, since nothing
    // could be fitted before.
    media_->setVisible(media);
    if (media) place(media_, VideoGeometry::mediaArea(area, movieSize_));
}

void VideoView::updateBg() {
    // Read from the configuration at each call, so a changed setting takes effect with the next
    // update.
    bgSource_ = assetSource(lib::ClientConfig::bg);
    emit changed();
}

void VideoView::updateHead(const QImage& picture) {
    headSource_ =
        picture.isNull() ? assetSource(QStringLiteral("assets/image/headIcon_moren.png")) : dataUrl(picture);
    emit changed();
}

void VideoView::showTeahcerBg() {
    teacherBgVisible_ = true;
    emit changed();
}

void VideoView::hideTeacherBg() {
    teacherBgVisible_ = false;
    emit changed();
}

void VideoView::setTeachName(const QString& name) {
    teacherName_ = name;
    emit changed();
}

void VideoView::showBg() {
    bgVisible_ = true;
    emit changed();
}

void VideoView::hideBg() {
    bgVisible_ = false;
    emit changed();
}

// Has two uses: with a stream it attaches the camera and leaves the visible flag alone; without
// one it raises that flag and leaves an attached stream alone.
void VideoView::showVideo(const std::shared_ptr<lib::Stream>& stream) {
    if (stream) {
        // The former stream must let go first, or two streams would write into one sink.
        detach(cameraStream_);
        cameraRef_ = QSizeF(lib::ClientConfig::cam_bw, lib::ClientConfig::cam_bh);
        // Empty if either configured side is zero or negative; a square then stands in until a
        // decoded size is known.
        if (cameraRef_.isEmpty()) cameraRef_ = QSizeF(240, 240);
        stream->live().setVideoSink(camera_->sink());
        cameraStream_ = stream;
        cameraOn_ = true;
        layout();
    } else {
        videoVisible_ = true;
    }
    emit changed();
}

void VideoView::removeVideo() {
    detach(cameraStream_);
    cameraOn_ = false;
    // Cleared after detaching, so the last frame does not linger. It also empties the decoded
    // size, so the next camera starts from its reference again.
    camera_->clear();
    layout();
    emit changed();
}

void VideoView::hideVideo() {
    videoVisible_ = false;
    emit changed();
}

void VideoView::showScreenVideo(const std::shared_ptr<lib::Stream>& stream, int screenWidth,
                                int screenHeight) {
    // Unlike the camera call, a null stream changes nothing here, and a running share stays.
    if (!stream) return;
    detach(screenStream_);
    // Used for fitting only until the first picture is decoded.
    screenSize_ = QSizeF(screenWidth, screenHeight);
    stream->live().setVideoSink(screen_->sink());
    screenStream_ = stream;
    screenOn_ = true;
    layout();
    emit changed();
}

void VideoView::removeScreenVideo() {
    detach(screenStream_);
    screenOn_ = false;
    screen_->clear();
    layout();
    emit changed();
}

void VideoView::hideScreenVideo() {
    screenVisible_ = false;
    emit changed();
}

void VideoView::showScreenVideoVis() {
    screenVisible_ = true;
    emit changed();
}

void VideoView::showMediaVideo(QVideoSink* pictures, const QVariantMap& info) {
    bgVisible_ = false;
    media_->follow(pictures);
    mediaShown_ = true;
    // Empty info keeps the size known so far, which may have come through updateInfo().
    if (!info.isEmpty())
        movieSize_ = QSizeF(info.value(QStringLiteral("width")).toDouble(),
                            info.value(QStringLiteral("height")).toDouble());
    layout();
    emit changed();
}

void VideoView::removeMediaVideo() {
    musicVisible_ = false;
    endVisible_ = false;
    // Stops following before the clear, so no later frame of that sink puts a picture back.
    media_->follow(nullptr);
    media_->clear();
    mediaShown_ = false;
    bgVisible_ = true;
    layout();
    emit changed();
}

void VideoView::updateInfo(const QVariantMap& info) {
    if (!info.isEmpty())
        movieSize_ = QSizeF(info.value(QStringLiteral("width")).toDouble(),
                            info.value(QStringLiteral("height")).toDouble());
    // No changed() is needed: the movie size is not a property and affects only the surface's
    // place.
    layout();
}

void VideoView::playMusic(bool show) {
    // The "Music" animation is an asset this client does not carry: the container shows empty.
    musicVisible_ = show;
    // The music flag hides or reveals the media surface, so the layout has to run again.
    layout();
    emit changed();
}

void VideoView::pauseMusic() {}
void VideoView::remuseMusic() {}

void VideoView::showEndBtn(bool show, bool replayEnabled) {
    // Looked up at the first call and kept; an empty result is looked up again next time.
    if (endText_.isEmpty()) endText_ = lib::LanguageUtil::getInstance().getText(1);
    endVisible_ = show && !replayEnabled;
    emit changed();
}

void VideoView::showPlayer() {
    playerVisible_ = true;
    emit changed();
}

void VideoView::hidePlayer() {
    playerVisible_ = false;
    emit changed();
}

void VideoView::changeDuration(double seconds) {
    // Clamped before the cast, because a double too large for an int has no defined conversion.
    // 75.8 becomes 75, a negative value 0, and NaN or infinity 0.
    countTime_ = std::isfinite(seconds) ? int(std::trunc(std::clamp(seconds, 0.0, 1e9))) : 0;
    playing_ = true;
    emit changed();
}

void VideoView::updateTime(double seconds) {
    // Needs the duration first: while it is 0 the bar stays at 0. With 120 s, a time of 30.9 gives
    // 25.
    progress_ = VideoGeometry::progressPercent(seconds, countTime_);
    emit changed();
}

void VideoView::updateBtnStatus(int mediaStatus) {
    // Any status other than pause counts as playing.
    playing_ = mediaStatus != lib::MediaStatus::MEDIA_PAUSE;
    emit changed();
}

} // namespace vexa::app
