#include "app/view/MarqueeSp.h"
#include "lib/utils/TalvorStyle.h"
#include "platform/ITimerService.h"

#include <QFont>
#include <QFontMetricsF>

namespace vexa::app {

MarqueeSp::MarqueeSp() {
    measure_ = [](const QString& text) {
        QFont font(lib::TalvorStyle::FONT_12);
        font.setPixelSize(TEXT_SIZE);
        return QFontMetricsF(font).horizontalAdvance(text);
    };
}

MarqueeSp::~MarqueeSp() {
    if (timers_) {
        timers_->clear(tickId_);
        timers_->clear(slideId_);
    }
}

void MarqueeSp::setTimers(platform::ITimerService* timers) {
    timers_ = timers;
}

void MarqueeSp::setSize(qreal width, qreal height) {
    width_ = width;
    height_ = height;
    changed();
}

void MarqueeSp::initUI() {
    queue_.clear();
    for (MarqueeItem& item : items_)
        item = MarqueeItem();
    placeAtStart();
    spare_ = MarqueeItem();
    last_ = &spare_;
    labelText_ = QStringLiteral("当前的人数:1");
    labelY_ = LABEL_OUT;
    changed();
}

void MarqueeSp::placeAtStart() {
    items_[0].x = -items_[0].width;
    items_[1].x = items_[0].x + items_[0].width + SPACING;
    items_[2].x = items_[1].x + items_[1].width + SPACING;
}

void MarqueeSp::setData(const lib::MessageVO& vo) {
    queue_.removeIf([&](const lib::MessageVO& waiting) { return waiting.userId == vo.userId; });
    for (MarqueeItem& item : items_) {
        if (item.userId() != vo.userId) continue;
        item.setTxt(QString()); // the older notice vanishes at once; the entry keeps moving
        item.width = 0;
    }
    queue_.append(vo);
    start();
    changed();
}

void MarqueeSp::updataUserNum(int count) {
    labelText_ = QStringLiteral("当前的人数:") + QString::number(count);
    changed();
}

void MarqueeSp::start() {
    if (started_ || !timers_) return;
    tickId_ = timers_->setInterval(FRAME_MS, [this] { frameTick(); });
    started_ = true;
    slideLabelTo(LABEL_OUT);
}

void MarqueeSp::stop() {
    if (timers_) timers_->clear(tickId_);
    tickId_ = 0;
    started_ = false;
    slideLabelTo(LABEL_IN);
    placeAtStart();
}

qreal MarqueeSp::lastRight() const {
    return last_->x + last_->width;
}

void MarqueeSp::frameTick() {
    for (MarqueeItem& item : items_) {
        item.x -= SPEED;
        if (!(item.x < -item.width && lastRight() + 2 * SPACING < width_)) continue;
        if (!queue_.isEmpty()) {
            item.setIsPlay(true);
            item.setData(queue_.takeFirst());
            measure(item);
            last_ = &item;
        } else {
            item.setIsPlay(false);
            item.setTxt(QString());
            item.width = 0;
            bool anyPlaying = false;
            for (const MarqueeItem& other : items_)
                anyPlaying = anyPlaying || other.isPlay();
            if (!anyPlaying) stop();
        }
        item.x = lastRight() > width_ ? lastRight() + SPACING : width_ - 50;
    }
    changed();
}

void MarqueeSp::measure(MarqueeItem& item) const {
    item.width = measure_ ? measure_(item.plainText()) : 0;
}

void MarqueeSp::slideLabelTo(qreal y) {
    if (!timers_) {
        labelY_ = y;
        return;
    }
    timers_->clear(slideId_);
    slideFrom_ = labelY_;
    slideTo_ = y;
    slideStart_ = timers_->getTimer();
    slideId_ = timers_->setInterval(FRAME_MS, [this] {
        const qreal done = qMin<qreal>(1.0, qreal(timers_->getTimer() - slideStart_) / SLIDE_MS);
        labelY_ = slideFrom_ + (slideTo_ - slideFrom_) * done;
        if (done >= 1.0) {
            timers_->clear(slideId_);
            slideId_ = 0;
        }
        changed();
    });
}

void MarqueeSp::changed() const {
    if (onChange_) onChange_();
}

} // namespace vexa::app
