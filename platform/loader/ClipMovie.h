#pragma once

#include "platform/loader/ClipPackage.h"

#include <QImage>
#include <QMetaType>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

namespace vexa::platform {

// A playable instance of a clip package: a playhead over its scenes that moves one frame per tick
// while playing. Whoever shows it drives tick() from the display's frame clock (ClipTicker).
class ClipMovie {
public:
    using LabelListener = std::function<void(const QString& label, int scene, int frame)>;
    using FrameListener = std::function<void()>;

    explicit ClipMovie(ClipPackagePtr package);

    const ClipPackagePtr& package() const { return package_; }
    int currentScene() const { return scene_; }
    QString currentSceneName() const;
    int currentFrame() const { return frame_; }
    // Frames of the scene the playhead is in.
    int currentSceneFrames() const;
    bool isPlaying() const { return playing_; }
    QStringList sceneNames() const;
    // The package's stage size; a package that names none gives its first frame's size.
    int width() const;
    int height() const;

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // Frame from 1 within the scene; an empty scene name keeps the current scene. Out-of-range
    // positions are clamped into the scene.
    void gotoAndStop(int frame, const QString& scene = {});
    void gotoAndPlay(int frame, const QString& scene = {});
    // One display frame: the playhead moves on while playing, into the next scene after the last
    // frame of one, and back to the start after the last scene. The frame listeners hear every
    // tick, stopped or not.
    void tick();

    QImage currentImage() const { return package_->frame(scene_, frame_); }
    // The current frame drawn over an opaque white picture of the given size.
    QImage drawInto(const QSize& size, bool smoothing) const;

    // Called whenever the playhead enters a labelled frame.
    void setLabelListener(LabelListener listener) { listener_ = std::move(listener); }
    // Called whenever the playhead enters the frame of that label in that scene; gives an id for
    // removeListener.
    int addLabelListener(int scene, const QString& label, std::function<void()> listener);
    int addFrameListener(FrameListener listener);
    void removeListener(int id);
    int listenerCount() const { return int(subscriptions_.size()); }

private:
    struct Subscription {
        int id = 0;
        int scene = -1; // -1: a frame listener
        int frame = 0;
        std::function<void()> callback;
    };

    void moveTo(int scene, int frame);
    void notify(const std::vector<Subscription>& due);

    ClipPackagePtr package_;
    int scene_ = 0;
    int frame_ = 1;
    bool playing_ = true;
    LabelListener listener_;
    std::vector<Subscription> subscriptions_;
    int nextId_ = 1;
};

using ClipMoviePtr = std::shared_ptr<ClipMovie>;

} // namespace vexa::platform

Q_DECLARE_METATYPE(vexa::platform::ClipMoviePtr)
