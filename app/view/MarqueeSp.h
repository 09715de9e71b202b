#pragma once

#include "app/view/MarqueeItem.h"
#include "lib/model/vo/MessageVO.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace vexa::platform {
class ITimerService;
}

namespace vexa::app {

// The ticker: three reused entries move left by 1 px per display frame; an entry that has left the
// band takes the oldest waiting notice when there is room at the right. At most one notice per
// participant waits, and at most BACKLOG in all. While nothing scrolls the head count lies in the
// band. Coordinates: x from the band's left edge, y from the band's middle (band -15..15).
//
// The motion itself is the look's: the entries lie on a lane that slides left at the frame rate, so
// nothing here runs per frame. The ticker counts frames by its clock and wakes only when an entry
// may take the next notice or retire (sync()); between those moments an entry's place on the lane
// (laneX) does not change.
class MarqueeSp {
public:
    static constexpr int SPEED = 1;       // px per display frame
    static constexpr int FRAME_RATE = 60; // display frames per second
    static constexpr int SPACING = 30;
    static constexpr int BACKLOG = 20; // the newest waiting notices kept
    static constexpr qreal LABEL_OUT = 25;
    static constexpr qreal LABEL_IN = -15;
    static constexpr int LABEL_WIDTH = 200;
    static constexpr int TEXT_SIZE = 24;

    using Measure = std::function<qreal(const QString& plainText)>;

    MarqueeSp();
    ~MarqueeSp();
    MarqueeSp(const MarqueeSp&) = delete;
    MarqueeSp& operator=(const MarqueeSp&) = delete;

    // The frame count follows this clock; none: nothing moves.
    void setTimers(platform::ITimerService* timers);
    // How wide a text is drawn (by default the font of the entries).
    void setMeasure(Measure measure) { measure_ = std::move(measure); }
    // Told after a change of an entry, the head count or the run (started, stopped, lane moved).
    void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    void setSize(qreal width, qreal height);
    void initUI();
    void setData(const lib::MessageVO& vo);
    void updataUserNum(int count);
    // The text before the head count (from the language file).
    void setCountText(const QString& text);
    void start();
    void stop();
    // Brings the entries to the frame the clock has reached.
    void sync();

    qreal width() const { return width_; }
    qreal height() const { return height_; }
    bool started() const { return started_; }
    const std::array<MarqueeItem, 3>& entries() const { return items_; }
    // Where entry i lies on the lane; the lane itself stands at -laneOffset() at the last sync.
    qreal laneX(int i) const { return items_[size_t(i)].x + qreal(frames_) * SPEED; }
    qreal laneOffset() const { return qreal(frames_) * SPEED; }
    // Counts the runs and the lane's resyncs: the look restarts the lane's slide on each change.
    int laneRun() const { return laneRun_; }
    const QList<lib::MessageVO>& queue() const { return queue_; }
    QString labelText() const { return countText_ + QString::number(count_); }
    // Where the head count is going (its slide of 0.5 s is the look's).
    qreal labelY() const { return labelY_; }

private:
    bool step();
    void arm();
    void placeAtStart();
    void measure(MarqueeItem& item) const;
    qreal lastRight() const;
    void changed() const;

    platform::ITimerService* timers_ = nullptr;
    Measure measure_;
    std::function<void()> onChange_;
    qreal width_ = 0;
    qreal height_ = 30;
    QList<lib::MessageVO> queue_;
    int dropped_ = 0; // waiting notices dropped since the last log line
    std::array<MarqueeItem, 3> items_;
    MarqueeItem spare_; // the last placed entry before the first notice: never shown
    MarqueeItem* last_ = &spare_;
    bool started_ = false;
    qint64 runStart_ = 0;
    qint64 frames_ = 0;
    int laneRun_ = 0;
    int wakeId_ = 0;
    QString countText_;
    int count_ = 1;
    qreal labelY_ = LABEL_OUT;
};

} // namespace vexa::app
