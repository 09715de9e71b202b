/*
 * Plays a movie clip as numbered pages. A clip of exactly two scenes takes its pages from the
 * frame labels of the second; with any other count, each scene after the first is a page.
 * Listeners on the clip notice a new page, report it and start a delay after which a thumbnail is
 * offered. sync works the other way, turning a page and step into a clip position. dispose undoes
 * the listeners, timer and ticker, which hold `this`.
 */
#include "lib/view/kidsAnmContainer.h"

#include "lib/events/SwfFileEvent.h"
#include "lib/utils/Logger.h"
#include "lib/utils/YarnLog.h"

#include <algorithm>

namespace vexa::lib {

namespace {

// 30 % of a span of frames played at 12 frames a second, in whole milliseconds (cut, not rounded).
int thumbnailDelay(int frames) {
    return int(frames * 0.3 * 1000 / 12);
}

} // namespace

kidsAnmContainer::kidsAnmContainer(platform::ClipMoviePtr clip, int id, platform::ITimerService* timers)
    : clip_(std::move(clip))
    , id_(id)
    , timers_(timers) {
    scenes_ = clip_->sceneNames();
    // The content size is measured on the first frame of the first scene, before the clip moves on
    // to its pages.
    clip_->gotoAndStop(1, scenes_.value(0));
    contentWidth_ = clip_->width();
    contentHeight_ = clip_->height();
    layout_ = scenes_.size() == 2 ? FRAME_ANM : SCENES_ANM;
    if (scenes_.size() >= 2) clip_->gotoAndStop(1, scenes_.at(1));

    if (layout_ == FRAME_ANM) {
        QList<platform::ClipPackage::FrameLabel> found = clip_->package()->scenes().at(1).labels;
        // A label's place in this order is its page number. Labels on the same frame keep the
        // order they had.
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a.frame < b.frame; });
        const int clipFrames = clip_->package()->totalFrames();
        for (int i = 0; i < found.size(); ++i) {
            labels_.append({found.at(i).name, found.at(i).frame});
            // A label's span ends where the next begins, and the last one's at the clip's total.
            // Labels at frames 1 and 41 give the first a span of 40 frames and a delay of 1000 ms.
            const int end = i + 1 < found.size() ? found.at(i + 1).frame : clipFrames;
            delays_.append(thumbnailDelay(end - found.at(i).frame));
            // The listener carries the page number, which indexes both labels_ and delays_, so the
            // two lists must stay in step.
            subscriptions_.append(
                clip_->addLabelListener(1, found.at(i).name, [this, i] { onFrameLabel(i); }));
        }
        totalPages_ = int(labels_.size());
    } else {
        subscriptions_.append(clip_->addFrameListener([this] { onEnterFrame(); }));
        // Counted for this layout only, since it listens on every frame; dispose takes it back
        // under the same condition.
        YarnLog::setKidsAnmContainer(YarnLog::kidsAnmContainer() + 1);
        // The first scene is not a page, so a clip with one scene, or none, has 0 pages.
        totalPages_ = std::max(0, int(scenes_.size()) - 1);
    }

    ticker_ = std::make_unique<platform::ClipTicker>(clip_, timers_);
    ticker_->setOnFrame([this] { pictureChanged(); });
    ticker_->start();

    isReady_ = true;
    SwfFileEvent ready(SwfFileEvent::REDY, id_);
    ready.totalPageNum = totalPages_;
    // Raised inside the constructor, before a holder can subscribe to events(); isReady() and
    // totalPageNum() give the same facts afterwards.
    events_.dispatchEvent(ready);
}

kidsAnmContainer::~kidsAnmContainer() {
    dispose();
}

void kidsAnmContainer::onEnterFrame() {
    const QString name = clip_->currentSceneName();
    // Runs on every frame but goes on only when the scene changes. sceneSeen_ lets the very first
    // scene through whatever its name.
    if (sceneSeen_ && name == lastScene_) return;
    sceneSeen_ = true;
    lastScene_ = name;
    // With scenes a, b and c, entering c gives page 1. Scene a gives -1, which is kept as the
    // current page but not reported.
    const int page = int(scenes_.indexOf(name)) - 1;
    currentPage_ = page;
    if (page > -1) reportPage(page);
    restartThumbnail(thumbnailDelay(clip_->currentSceneFrames()));
}

void kidsAnmContainer::onFrameLabel(int index) {
    const QString& name = labels_.at(index).name;
    if (labelSeen_ && name == lastLabel_) return;
    labelSeen_ = true;
    lastLabel_ = name;
    Logger::log_fc(QStringLiteral("swf"), QStringLiteral("onFrameLabel ") + name);
    currentPage_ = index;
    reportPage(index);
    restartThumbnail(delays_.at(index));
}

void kidsAnmContainer::reportPage(int page) {
    SwfFileEvent change(SwfFileEvent::PAGE_CHANGE, id_);
    change.page = page;
    change.toServer = true;
    events_.dispatchEvent(change);
}

void kidsAnmContainer::restartThumbnail(int delayMs) {
    // One timer at most is pending, so leaving a page early cancels its thumbnail; 0 means none.
    if (thumbTimer_ && timers_) timers_->clear(thumbTimer_);
    thumbTimer_ = 0;
    thumbReady_ = false;
    // A page drawn before needs no delay and is offered at once.
    if (thumbnails_.contains(currentPage_)) {
        thumbReady_ = true;
        events_.dispatchEvent(SwfFileEvent(SwfFileEvent::THUMB_CHANGE, id_));
        return;
    }
    // Without a timer service a new page gets no thumbnail event, and thumbnail() stays null for
    // it.
    if (!timers_) return;
    thumbTimer_ = timers_->setTimeout(delayMs, [this] {
        thumbTimer_ = 0;
        thumbReady_ = true;
        events_.dispatchEvent(SwfFileEvent(SwfFileEvent::THUMB_CHANGE, id_));
    });
}

// Moves the clip, but leaves currentPage_ to the listeners. Page -1 halts the clip where it is and
// reports that page and frame.
void kidsAnmContainer::sync(int page, int step, bool play) {
    if (disposed_) return;
    if (page == -1) {
        clip_->stop();
        SwfFileEvent stopped(SwfFileEvent::FRAME_CHANGE, id_);
        stopped.page = currentPage_;
        stopped.frame = clip_->currentFrame();
        stopped.toServer = true;
        events_.dispatchEvent(stopped);
        return;
    }
    if (totalPages_ == 0) return;
    // Pages and steps come from the server: keep them inside the clip.
    page = std::clamp(page, 0, totalPages_ - 1);
    int sceneIndex = 1;
    int frame = step;
    if (layout_ == SCENES_ANM) {
        // Page 0 is scene 1, because scene 0 comes before the pages; the step is the frame within
        // that scene.
        sceneIndex = page + 1;
    } else if (step <= 1) {
        // Steps 0 and 1 mean the start of the page, its label's frame. A higher step is taken as a
        // frame of the whole scene: with a label at 41, step 1 goes to 41 and step 50 to 50.
        frame = labels_.at(page).frame;
    }
    const int sceneFrames = int(clip_->package()->scenes().at(sceneIndex).frames.size());
    frame = std::clamp(frame, 1, sceneFrames);
    if (play)
        clip_->gotoAndPlay(frame, scenes_.at(sceneIndex));
    else
        clip_->gotoAndStop(frame, scenes_.at(sceneIndex));
    pictureChanged();
}

QImage kidsAnmContainer::thumbnail() {
    if (!isReady_ || !thumbReady_ || disposed_) return {};
    auto it = thumbnails_.find(currentPage_);
    // Drawn on the first request and kept for the page, which also lets restartThumbnail skip the
    // delay on a later visit.
    if (it == thumbnails_.end())
        it = thumbnails_.insert(currentPage_,
                                clip_->drawInto(QSize(int(contentWidth_), int(contentHeight_)), true));
    return it.value();
}

QImage kidsAnmContainer::picture() const {
    QImage frame = clip_->currentImage();
    // A frame that already has the content size is handed out without drawing it again.
    if (frame.size() == QSize(int(contentWidth_), int(contentHeight_))) return frame;
    return clip_->drawInto(QSize(int(contentWidth_), int(contentHeight_)), true);
}

void kidsAnmContainer::pictureChanged() {
    if (onPicture_) onPicture_();
}

void kidsAnmContainer::dispose() {
    // The destructor calls this too, and the counter below must go down once only.
    if (disposed_) return;
    disposed_ = true;
    if (thumbTimer_ && timers_) timers_->clear(thumbTimer_);
    thumbTimer_ = 0;
    ticker_.reset();
    thumbnails_.clear();
    // Removed before the clip is rewound, so the jump to the first scene reports no page.
    for (int id : subscriptions_)
        clip_->removeListener(id);
    subscriptions_.clear();
    labels_.clear();
    if (layout_ == SCENES_ANM) YarnLog::setKidsAnmContainer(YarnLog::kidsAnmContainer() - 1);
    clip_->gotoAndStop(1, scenes_.value(0));
    // Cleared after the rewind, which still needs the first scene's name.
    scenes_.clear();
    onPicture_ = nullptr;
}

} // namespace vexa::lib
