#pragma once

#include "platform/loader/ClipPackage.h"

#include <QImage>
#include <QMetaType>
#include <functional>
#include <memory>

namespace vexa::platform {

// A playable instance of a clip package: a playhead over its scenes that moves one frame per tick
// while playing. Whoever shows it drives tick() from the display's frame clock.
class ClipMovie {
public:
    using LabelListener = std::function<void(const QString& label, int scene, int frame)>;

    explicit ClipMovie(ClipPackagePtr package);

    const ClipPackagePtr& package() const { return package_; }
    int currentScene() const { return scene_; }
    QString currentSceneName() const;
    int currentFrame() const { return frame_; }
    bool isPlaying() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // Frame from 1 within the scene; an empty scene name keeps the current scene. Out-of-range
    // positions are clamped into the scene.
    void gotoAndStop(int frame, const QString& scene = {});
    void gotoAndPlay(int frame, const QString& scene = {});
    // One display frame: the playhead moves on while playing, into the next scene after the last
    // frame of one, and back to the start after the last scene.
    void tick();

    QImage currentImage() const { return package_->frame(scene_, frame_); }
    // Called whenever the playhead enters a labelled frame.
    void setLabelListener(LabelListener listener) { listener_ = std::move(listener); }

private:
    void moveTo(int scene, int frame);

    ClipPackagePtr package_;
    int scene_ = 0;
    int frame_ = 1;
    bool playing_ = true;
    LabelListener listener_;
};

using ClipMoviePtr = std::shared_ptr<ClipMovie>;

} // namespace vexa::platform

Q_DECLARE_METATYPE(vexa::platform::ClipMoviePtr)
