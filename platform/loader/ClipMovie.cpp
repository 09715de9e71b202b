#include "platform/loader/ClipMovie.h"

#include <algorithm>

namespace vexa::platform {

ClipMovie::ClipMovie(ClipPackagePtr package)
    : package_(std::move(package)) {}

QString ClipMovie::currentSceneName() const {
    return package_->scenes().at(scene_).name;
}

void ClipMovie::gotoAndStop(int frame, const QString& scene) {
    playing_ = false;
    const int index = scene.isEmpty() ? scene_ : package_->sceneIndex(scene);
    if (index >= 0) moveTo(index, frame);
}

void ClipMovie::gotoAndPlay(int frame, const QString& scene) {
    gotoAndStop(frame, scene);
    playing_ = true;
}

void ClipMovie::tick() {
    if (!playing_) return;
    const auto& scenes = package_->scenes();
    if (frame_ < scenes.at(scene_).frames.size())
        moveTo(scene_, frame_ + 1);
    else
        moveTo((scene_ + 1) % int(scenes.size()), 1);
}

void ClipMovie::moveTo(int scene, int frame) {
    const auto& s = package_->scenes().at(scene);
    scene_ = scene;
    frame_ = std::clamp(frame, 1, int(s.frames.size()));
    if (!listener_) return;
    for (const auto& label : s.labels)
        if (label.frame == frame_) listener_(label.name, scene_, frame_);
}

} // namespace vexa::platform
