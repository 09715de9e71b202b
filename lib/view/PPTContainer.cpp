/*
 * Drives a slide-show player behind the paged container contract. Once the player is available,
 * setUp switches off its input, works out the placement, reads the slide and step counts and
 * raises the ready event. sync sends the player to a slide and step, and the clock's suspension
 * then tells that it has come to rest. At that point the container either repeats a missed first
 * sync or offers a thumbnail. dispose cuts the callbacks before it releases the player.
 */
#include "lib/view/PPTContainer.h"

#include "lib/events/SwfFileEvent.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

PPTContainer::PPTContainer(IPresentationPlayerPtr player, int id, QSizeF stageSize)
    : player_(std::move(player))
    , id_(id)
    , stageSize_(stageSize) {
    if (!player_) return;
    // An available player is set up right here, so the ready event goes out before anyone can
    // subscribe to events(); isReady() tells the holder in that case.
    if (player_->playerAvailable())
        setUp();
    else
        player_->setOnAvailable([this] { setUp(); });
}

PPTContainer::~PPTContainer() {
    dispose();
}

void PPTContainer::setUp() {
    player_->setOnAvailable({});
    player_->setPointerInputEnabled(false);
    disableKeyboard();
    fit();
    player_->setOnClockStateChanged([this](IPresentationPlayer::ClockState state) { clockChanged(state); });
    pages_ = player_->slideCount();
    steps_.clear();
    for (int i = 0; i < pages_; ++i)
        steps_.append(player_->animationStepCount(i));
    ready_ = true;
    // Syncs counted before the player was ready do not matter: the first one after this makes the
    // count 1, which clockChanged looks for.
    syncCount_ = 0;
    SwfFileEvent ready(SwfFileEvent::REDY, id_);
    ready.totalPageNum = pages_;
    ready.totalFrames = steps_;
    events_.dispatchEvent(ready);
}

void PPTContainer::disableKeyboard() {
    if (player_) player_->setKeyboardEnabled(false);
}

// Finds the scale and offset that place the player in the declared size. With 800 x 600 declared,
// a stage of 400 x 300 and bounds of 400 x 300 at the origin, the ratios are equal, so scale_ is
// 800 / 400 = 2, the offsets are 0 and fixed_ is 800 x 600.
void PPTContainer::fit() {
    const QSizeF declared = player_->declaredSize();
    contentWidth_ = declared.width();
    contentHeight_ = declared.height();
    const QSizeF stage = stageSize_.isEmpty() ? declared : stageSize_;
    const QRectF r = player_->bounds();
    const double across = r.x() + r.width();
    const double down = r.y() + r.height();
    // Guards the divisions; when it fails, scale_ keeps its value.
    if (contentHeight_ > 0 && down > 0 && r.width() > 0) {
        if (contentWidth_ / contentHeight_ < across / down)
            scale_ = contentHeight_ / down;
        else
            scale_ = contentWidth_ / r.width();
    }
    const double x = (contentWidth_ - stage.width() * scale_) / 2;
    const double y = (contentHeight_ - stage.height() * scale_) / 2;
    fixed_ = QRectF(r.x() * scale_ + x, r.y() * scale_ + y, r.width() * scale_, r.height() * scale_);
}

void PPTContainer::sync(int page, int step, bool play) {
    Logger::log_fc(QStringLiteral("ppt"), QStringLiteral("syncPPT P=%1 F=%2").arg(page).arg(step));
    // Before the player is ready the target is just remembered.
    if (ready_) player_->gotoTimestamp(page, step, 0, play);
    lastSlide_ = page;
    lastStep_ = step;
    ++syncCount_;
}

void PPTContainer::clockChanged(IPresentationPlayer::ClockState state) {
    if (state == IPresentationPlayer::ClockState::Started) {
        // The picture is moving again, so no thumbnail is given until the next suspension.
        thumbReady_ = false;
        return;
    }
    if (state != IPresentationPlayer::ClockState::Suspended) return;
    const int slide = player_->currentSlideIndex();
    // A slide view without a step controller reports -1, which counts as step 0 so that it can
    // match a sync to step 0.
    const int step = std::max(0, player_->currentStepIndex());
    // The repeated sync raises the count to 2, so a second miss is accepted and cannot loop.
    if (syncCount_ == 1 && (slide != lastSlide_ || step != lastStep_)) {
        Logger::log_fc(QStringLiteral("ppt"), QStringLiteral("landed at P=%1 F=%2, wanted P=%3 F=%4")
                                                  .arg(slide)
                                                  .arg(step)
                                                  .arg(lastSlide_)
                                                  .arg(lastStep_));
        sync(lastSlide_, lastStep_, true);
        return;
    }
    thumbReady_ = true;
    if (onPictureChanged_) onPictureChanged_();
    events_.dispatchEvent(SwfFileEvent(SwfFileEvent::THUMB_CHANGE, id_));
}

QImage PPTContainer::thumbnail() {
    if (!ready_ || !thumbReady_) return {};
    const QString key = QStringLiteral("%1_%2")
                            .arg(player_->currentSlideIndex())
                            .arg(std::max(0, player_->currentStepIndex()));
    // The first drawing of a slide and step is reused until dispose.
    auto it = thumbnails_.constFind(key);
    if (it != thumbnails_.cend()) return *it;
    // The size in the player's own units, with the offset counted on both sides: fixed_ 800 wide
    // at 0 with scale_ 2 gives 400, and 800 / 400 is 2 again.
    const double w = (fixed_.width() + 2 * fixed_.x()) / scale_;
    const double h = (fixed_.height() + 2 * fixed_.y()) / scale_;
    QTransform transform;
    if (w > 0 && h > 0) transform.scale(contentWidth_ / w, contentHeight_ / h);
    transform.translate(fixed_.x() / scale_, fixed_.y() / scale_);
    QImage picture = player_->draw(QSize(int(contentWidth_), int(contentHeight_)), transform, true);
    thumbnails_.insert(key, picture);
    return picture;
}

QImage PPTContainer::picture() const {
    if (!ready_) return {};
    QTransform transform;
    // Qt applies the later call first, so the player is scaled and then moved by an offset in
    // content pixels.
    transform.translate(fixed_.x(), fixed_.y());
    transform.scale(scale_, scale_);
    return player_->draw(QSize(int(contentWidth_), int(contentHeight_)), transform, true);
}

void PPTContainer::dispose() {
    if (player_) {
        // The player is shared and may outlive this container, and its callbacks hold `this`.
        player_->setOnClockStateChanged({});
        player_->setOnAvailable({});
    }
    thumbnails_.clear();
    player_.reset();
    // With this off, sync, thumbnail and picture no longer touch the released player.
    ready_ = false;
    steps_.clear();
}

} // namespace vexa::lib
