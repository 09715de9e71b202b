/*
 * Moves a playhead over a package's scenes and tells listeners where it lands. The goto calls and
 * a playing tick() all go through moveTo(), which stores the position before it calls anyone.
 * Scenes count from 0 and frames from 1.
 */
#include "platform/loader/ClipMovie.h"

#include <QPainter>
#include <algorithm>

namespace vexa::platform {

ClipMovie::ClipMovie(ClipPackagePtr package)
    : package_(std::move(package)) {}

QString ClipMovie::currentSceneName() const {
    return package_->scenes().at(scene_).name;
}

int ClipMovie::currentSceneFrames() const {
    return int(package_->scenes().at(scene_).frames.size());
}

QStringList ClipMovie::sceneNames() const {
    QStringList names;
    for (const auto& s : package_->scenes())
        names.append(s.name);
    return names;
}

int ClipMovie::width() const {
    // Without a stage width the first frame is fetched and decoded on each call.
    return package_->width() > 0 ? package_->width() : package_->frame(0, 1).width();
}

int ClipMovie::height() const {
    return package_->height() > 0 ? package_->height() : package_->frame(0, 1).height();
}

void ClipMovie::gotoAndStop(int frame, const QString& scene) {
    playing_ = false;
    const int index = scene.isEmpty() ? scene_ : package_->sceneIndex(scene);
    // An unknown scene name gives -1 and leaves the playhead where it is, though playback has
    // already stopped.
    if (index >= 0) moveTo(index, frame);
}

void ClipMovie::gotoAndPlay(int frame, const QString& scene) {
    gotoAndStop(frame, scene);
    playing_ = true;
}

void ClipMovie::tick() {
    if (playing_) {
        const auto& scenes = package_->scenes();
        // With scenes of 3 and 2 frames, scene 0 frame 3 leads to scene 1 frame 1, and scene 1
        // frame 2 back to scene 0 frame 1.
        if (frame_ < scenes.at(scene_).frames.size())
            moveTo(scene_, frame_ + 1);
        else
            moveTo((scene_ + 1) % int(scenes.size()), 1);
    }
    // Collected after the move, so a frame listener added by a callback during the move already
    // hears this tick.
    std::vector<Subscription> due;
    for (const auto& s : subscriptions_)
        if (s.scene < 0) due.push_back(s);
    notify(due);
}

QImage ClipMovie::drawInto(const QSize& size, bool smoothing) const {
    // A picture without area cannot be painted on, so each side is at least 1.
    QImage out(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    out.fill(Qt::white);
    const QImage frame = currentImage();
    if (frame.isNull()) return out;
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    // The frame is drawn at the stage's scale, as a display object is drawn into a bitmap.
    const double sx = width() > 0 ? double(frame.width()) / width() : 1.0;
    const double sy = height() > 0 ? double(frame.height()) / height() : 1.0;
    // An 800 pixel wide frame on a 400 wide stage has sx 2 and is drawn 400 wide. The requested
    // size only crops it or leaves white around it.
    painter.drawImage(QRectF(0, 0, frame.width() / sx, frame.height() / sy), frame);
    return out;
}

// The label is turned into its frame number here, and the first label of that name wins. Ids start
// at 1, so 0 means nothing was added.
int ClipMovie::addLabelListener(int scene, const QString& label, std::function<void()> listener) {
    if (scene < 0 || scene >= package_->scenes().size()) return 0;
    for (const auto& l : package_->scenes().at(scene).labels) {
        if (l.name != label) continue;
        subscriptions_.push_back({nextId_, scene, l.frame, std::move(listener)});
        return nextId_++;
    }
    return 0;
}

int ClipMovie::addFrameListener(FrameListener listener) {
    subscriptions_.push_back({nextId_, -1, 0, std::move(listener)});
    return nextId_++;
}

void ClipMovie::removeListener(int id) {
    std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
}

// Listeners may move the playhead or unsubscribe; one removed meanwhile is not called.
void ClipMovie::notify(const std::vector<Subscription>& due) {
    for (const auto& s : due) {
        const bool live = std::any_of(subscriptions_.begin(), subscriptions_.end(),
                                      [&](const Subscription& x) { return x.id == s.id; });
        if (live) s.callback();
    }
}

void ClipMovie::moveTo(int scene, int frame) {
    const auto& s = package_->scenes().at(scene);
    scene_ = scene;
    frame_ = std::clamp(frame, 1, int(s.frames.size()));
    // A listener may move the playhead again, which changes scene_ and frame_. These copies keep
    // the rest of this round on the frame that was entered.
    const int atScene = scene_, atFrame = frame_;
    if (listener_)
        for (const auto& label : s.labels)
            if (label.frame == atFrame) listener_(label.name, atScene, atFrame);
    std::vector<Subscription> due;
    for (const auto& sub : subscriptions_)
        if (sub.scene == atScene && sub.frame == atFrame) due.push_back(sub);
    notify(due);
}

} // namespace vexa::platform
