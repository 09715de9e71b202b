/*
 * Catches up on frames in one go instead of ticking: sync() turns the elapsed time into a frame
 * number and runs step() up to it, and arm() sets a single wake-up for the next frame that can
 * matter. setData() queues a notice and starts a resting ticker; step() hands queued notices to
 * entries that have left the band and calls stop() once none is playing. last_ points at the entry
 * that took a notice most recently, and its right edge decides when and where another is placed.
 */
#include "app/view/MarqueeSp.h"
#include "lib/utils/Logger.h"
#include "lib/utils/TalvorStyle.h"
#include "platform/ITimerService.h"

#include <QFont>
#include <QFontMetricsF>
#include <cmath>

namespace vexa::app {

MarqueeSp::MarqueeSp() {
    measure_ = [](const QString& text) {
        QFont font(lib::TalvorStyle::FONT_12);
        font.setPixelSize(TEXT_SIZE);
        return QFontMetricsF(font).horizontalAdvance(text);
    };
}

MarqueeSp::~MarqueeSp() {
    // The pending wake-up captures this, so it must not outlive the ticker.
    if (timers_) timers_->clear(wakeId_);
}

void MarqueeSp::setTimers(platform::ITimerService* timers) {
    timers_ = timers;
}

void MarqueeSp::setSize(qreal width, qreal height) {
    // Frames already due are played with the old width before the new one counts.
    sync();
    width_ = width;
    height_ = height;
    if (started_) arm(); // the room at the right has changed
    changed();
}

void MarqueeSp::initUI() {
    queue_.clear();
    for (MarqueeItem& item : items_)
        item = MarqueeItem();
    placeAtStart();
    spare_ = MarqueeItem();
    // With spare_ at 0 and no width, the first entry to leave finds lastRight() near the band's
    // left edge.
    last_ = &spare_;
    count_ = 1;
    labelY_ = LABEL_OUT;
    changed();
}

void MarqueeSp::placeAtStart() {
    // With empty entries the places are 0, 30 and 60.
    items_[0].x = -items_[0].width;
    items_[1].x = items_[0].x + items_[0].width + SPACING;
    items_[2].x = items_[1].x + items_[1].width + SPACING;
}

void MarqueeSp::setData(const lib::MessageVO& vo) {
    // The participant's new notice goes to the end of the queue; it does not inherit the place of
    // the one it replaces.
    queue_.removeIf([&](const lib::MessageVO& waiting) { return waiting.userId == vo.userId; });
    bool emptied = false;
    for (MarqueeItem& item : items_) {
        if (item.userId() != vo.userId || item.text().isEmpty()) continue;
        item.setTxt(QString()); // the older notice vanishes at once; the entry keeps moving
        // isPlay stays set, so the emptied entry still counts as playing until it leaves the band.
        item.width = 0;
        emptied = true;
    }
    queue_.append(vo);
    // A wave of arrivals keeps only its newest notices, or it would scroll for an hour.
    while (queue_.size() > BACKLOG) {
        queue_.removeFirst();
        ++dropped_;
    }
    if (started_) {
        if (emptied) {
            arm(); // a narrower entry may leave the band sooner
            changed();
        }
        return;
    }
    start();
}

void MarqueeSp::updataUserNum(int count) {
    count_ = count;
    changed();
}

void MarqueeSp::setCountText(const QString& text) {
    countText_ = text;
    changed();
}

void MarqueeSp::start() {
    // Without a clock the notice just stays queued until a later start() has one.
    if (started_ || !timers_) return;
    started_ = true;
    runStart_ = timers_->getTimer();
    frames_ = 0;
    ++laneRun_;
    labelY_ = LABEL_OUT;
    arm();
    changed();
}

// Keeps the queue and tells no listener itself; when step() ends the run, sync() reports the
// change.
void MarqueeSp::stop() {
    if (timers_) timers_->clear(wakeId_);
    wakeId_ = 0;
    started_ = false;
    frames_ = 0;
    ++laneRun_;
    labelY_ = LABEL_IN;
    placeAtStart();
}

void MarqueeSp::sync() {
    if (!started_ || !timers_) return;
    // Whole frames only: 1000 ms gives 60, and 1683 ms gives 100, not yet 101.
    const qint64 reached = (timers_->getTimer() - runStart_) * FRAME_RATE / 1000;
    if (reached <= frames_) {
        // wakeId_ is 0 when no wake-up is pending; a pending one is left alone, so early calls do
        // not pile up timers.
        if (wakeId_ == 0) arm();
        return;
    }
    bool moved = false; // an entry took a notice or retired
    // step() may stop the run and reset frames_ to 0, so started_ has to be tested on each turn or
    // the loop would start over.
    while (started_ && frames_ < reached) {
        ++frames_;
        moved = step() || moved;
    }
    if (!moved) {
        // Woken a frame early (the last placed entry moves later in the same frame): try again.
        if (started_ && wakeId_ == 0) arm();
        return;
    }
    if (started_) {
        ++laneRun_;
        arm();
    }
    changed();
}

// The next frame at which some entry lies entirely left of the band with room at the right: all
// entries move together, so nothing can happen before it.
void MarqueeSp::arm() {
    // Replaces any earlier wake-up, so at most one is pending. Callers must have a clock set, as
    // timers_ is used unchecked here.
    timers_->clear(wakeId_);
    // How many px the last placed entry must still move before its right edge plus two spacings
    // fits inside the band.
    const qreal roomAfter = lastRight() + 2 * SPACING - width_;
    qint64 next = -1;
    for (const MarqueeItem& item : items_) {
        const qreal need = std::max(item.x + item.width, roomAfter);
        // The first whole frame strictly past both limits, and at least one ahead: with a right
        // edge at 100 and room already free, need is 100 and k is 101.
        const qint64 k = std::max<qint64>(1, qint64(std::floor(need)) + 1);
        next = next < 0 ? k : std::min(next, k);
    }
    const qint64 dueFrame = frames_ + next;
    // Rounded up, so that sync() really reaches the frame: frame 101 is due at 1684 ms, where 1684
    // * 60 / 1000 gives 101.
    const qint64 due = runStart_ + (dueFrame * 1000 + FRAME_RATE - 1) / FRAME_RATE;
    const int delay = int(std::max<qint64>(0, due - timers_->getTimer()));
    wakeId_ = timers_->setTimeout(delay, [this] {
        // Cleared first, which tells sync() that this wake-up is spent and a new one may be
        // needed.
        wakeId_ = 0;
        sync();
    });
}

qreal MarqueeSp::lastRight() const {
    return last_->x + last_->width;
}

bool MarqueeSp::step() {
    bool moved = false;
    for (MarqueeItem& item : items_) {
        item.x -= SPEED;
        // Both edges are strict: the entry must be wholly left of 0 and the last placed one must
        // leave more than 60 px. An entry that fails either test just keeps sliding.
        if (!(item.x < -item.width && lastRight() + 2 * SPACING < width_)) continue;
        moved = true;
        if (!queue_.isEmpty()) {
            if (dropped_ > 0) {
                lib::Logger::log(QStringLiteral("MarqueeSp backlog full: dropped %1 older notices, kept "
                                                "the newest %2")
                                     .arg(dropped_)
                                     .arg(BACKLOG));
                dropped_ = 0;
            }
            item.setIsPlay(true);
            item.setData(queue_.takeFirst());
            // Must follow setData(), which supplies the plain text, and precede the placing below,
            // which uses the width.
            measure(item);
            // From here lastRight() is this entry's own old x plus its new width.
            last_ = &item;
        } else {
            item.setIsPlay(false);
            item.setTxt(QString());
            item.width = 0;
            bool anyPlaying = false;
            for (const MarqueeItem& other : items_)
                anyPlaying = anyPlaying || other.isPlay();
            if (!anyPlaying) {
                stop();
                item.x = lastRight() > width_ ? lastRight() + SPACING : width_ - 50;
                // The run is over and frames_ is 0 again, so the remaining entries must not be
                // moved for this frame.
                return true;
            }
        }
        // In a 400 px band, an entry at -1 that took a 120 px notice has lastRight() 119 and goes
        // to 350; with a 500 px notice it is 499, so the entry goes to 529.
        item.x = lastRight() > width_ ? lastRight() + SPACING : width_ - 50;
    }
    return moved;
}

void MarqueeSp::measure(MarqueeItem& item) const {
    item.width = measure_ ? measure_(item.plainText()) : 0;
}

void MarqueeSp::changed() const {
    if (onChange_) onChange_();
}

} // namespace vexa::app
