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
// participant waits. While nothing scrolls the head count lies in the band; it slides out and in
// over 0.5 s. Coordinates: x from the band's left edge, y from the band's middle (band -15..15).
class MarqueeSp {
public:
    static constexpr int SPEED = 1;
    static constexpr int SPACING = 30;
    static constexpr int FRAME_MS = 16;
    static constexpr int SLIDE_MS = 500;
    static constexpr qreal LABEL_OUT = 25;
    static constexpr qreal LABEL_IN = -15;
    static constexpr int LABEL_WIDTH = 200;
    static constexpr int TEXT_SIZE = 24;

    using Measure = std::function<qreal(const QString& plainText)>;

    MarqueeSp();
    ~MarqueeSp();
    MarqueeSp(const MarqueeSp&) = delete;
    MarqueeSp& operator=(const MarqueeSp&) = delete;

    // The frame tick and the label's slide run on this clock; none: nothing moves.
    void setTimers(platform::ITimerService* timers);
    // How wide a text is drawn (by default the font of the entries).
    void setMeasure(Measure measure) { measure_ = std::move(measure); }
    // Told after every change of a position or a text.
    void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    void setSize(qreal width, qreal height);
    void initUI();
    void setData(const lib::MessageVO& vo);
    void updataUserNum(int count);
    void start();
    void stop();
    void frameTick();

    qreal width() const { return width_; }
    qreal height() const { return height_; }
    bool started() const { return started_; }
    const std::array<MarqueeItem, 3>& entries() const { return items_; }
    const QList<lib::MessageVO>& queue() const { return queue_; }
    const QString& labelText() const { return labelText_; }
    qreal labelY() const { return labelY_; }

private:
    void placeAtStart();
    void slideLabelTo(qreal y);
    void measure(MarqueeItem& item) const;
    qreal lastRight() const;
    void changed() const;

    platform::ITimerService* timers_ = nullptr;
    Measure measure_;
    std::function<void()> onChange_;
    qreal width_ = 0;
    qreal height_ = 30;
    QList<lib::MessageVO> queue_;
    std::array<MarqueeItem, 3> items_;
    MarqueeItem spare_; // the last placed entry before the first notice: never shown
    MarqueeItem* last_ = &spare_;
    bool started_ = false;
    int tickId_ = 0;
    QString labelText_;
    qreal labelY_ = LABEL_OUT;
    int slideId_ = 0;
    qreal slideFrom_ = 0;
    qreal slideTo_ = 0;
    qint64 slideStart_ = 0;
};

} // namespace vexa::app
