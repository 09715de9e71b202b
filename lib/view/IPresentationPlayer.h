#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <functional>
#include <memory>

namespace vexa::lib {

// The loaded slide-show movie and its presentation player, as far as the slide-show container uses
// them: availability, the slide and step counts, going to a time stamp, the current position, the
// playback clock and the input switches. No player exists on this platform; tests script one.
class IPresentationPlayer {
public:
    enum class ClockState { Stopped, Started, Suspended };

    virtual ~IPresentationPlayer() = default;

    // The player container.
    virtual bool playerAvailable() const = 0;
    // Called once the player has become available; an empty callback unsubscribes.
    virtual void setOnAvailable(std::function<void()> callback) = 0;
    virtual void setPointerInputEnabled(bool enabled) = 0;
    // The size the loaded movie declares, and the player's bounds where it is shown.
    virtual QSizeF declaredSize() const = 0;
    virtual QRectF bounds() const = 0;
    // The player drawn into a picture of `size` through `transform`.
    virtual QImage draw(QSize size, const QTransform& transform, bool smooth) const = 0;

    // The player.
    virtual int slideCount() const = 0;
    virtual int animationStepCount(int slide) const = 0;
    virtual void setKeyboardEnabled(bool enabled) = 0;

    // Its playback controller, the current slide view's step controller, and the clock.
    virtual void gotoTimestamp(int slide, int step, double offset, bool autostart) = 0;
    virtual int currentSlideIndex() const = 0;
    // -1 while the current slide view has no step controller.
    virtual int currentStepIndex() const = 0;
    virtual ClockState clockState() const = 0;
    // An empty callback unsubscribes.
    virtual void setOnClockStateChanged(std::function<void(ClockState)> callback) = 0;
};

using IPresentationPlayerPtr = std::shared_ptr<IPresentationPlayer>;

} // namespace vexa::lib
