/*
 * Loads a smiley clip and plays it inside a painted item. load() starts a loader, its completion
 * builds the movie and starts the timer, and each tick advances the movie and asks for a repaint.
 * destroy() ends all of this.
 */
#include "lib/chat/SmilyIconSprite.h"
#include "platform/loader/ResourceLoader.h"

#include <QPainter>

namespace vexa::lib {

SmilyIconSprite::SmilyIconSprite(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    connect(&frames_, &QTimer::timeout, this, [this] {
        // The timer keeps running through a second load(), which drops the movie until the new
        // clip arrives.
        if (!movie_) return;
        movie_->tick();
        update();
    });
}

SmilyIconSprite::~SmilyIconSprite() = default;

void SmilyIconSprite::load(const QString& iconUrl) {
    // The box gives the icon its size before anything has loaded.
    setSize(QSizeF(SIZE, SIZE));
    setImplicitSize(SIZE, SIZE);
    delete loader_;
    movie_.reset();
    loader_ = new platform::ResourceLoader(this);
    address_ = CLIP_FOLDER + iconUrl + QStringLiteral(".swf");
    loader_->setOnComplete([this] { onLoaded(); });
    loader_->setOnError([](const QString&) {});
    loader_->add(address_);
    loader_->start();
}

void SmilyIconSprite::onLoaded() {
    if (!loader_) return;
    if (auto package = loader_->clip(address_)) {
        movie_ = std::make_shared<platform::ClipMovie>(package);
        // Milliseconds per frame, rounded down: 24 frames a second gives 41.
        frames_.start(int(1000 / package->frameRate()));
    }
    update();
}

void SmilyIconSprite::destroy() {
    frames_.stop();
    if (loader_) {
        if (movie_) movie_->stop();
        // Deleted from the event loop, so the callback is cleared to keep a late completion from
        // reaching onLoaded().
        loader_->deleteLater();
        loader_->setOnComplete({});
        loader_ = nullptr;
    }
    movie_.reset();
    // Only takes the item out of the scene; a QObject parent still owns it.
    if (parentItem()) setParentItem(nullptr);
}

void SmilyIconSprite::paint(QPainter* painter) {
    if (!movie_) return;
    const QImage frame = movie_->currentImage();
    if (!frame.isNull()) painter->drawImage(boundingRect(), frame);
}

} // namespace vexa::lib
