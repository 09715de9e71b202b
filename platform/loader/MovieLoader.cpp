/*
 * Turns a package into a movie on a later turn of the event loop, with a generation counter that
 * makes a build overtaken by a newer load or an unload do nothing.
 */
#include "platform/loader/MovieLoader.h"

#include <QTimer>

namespace vexa::platform {

void MovieLoader::loadBytes(const QByteArray& bytes) {
    QString error;
    ClipPackagePtr package = ClipPackage::fromBytes(bytes, &error);
    build(std::move(package), error);
}

void MovieLoader::loadPackage(ClipPackagePtr package) {
    build(std::move(package), QStringLiteral("no clip package"));
}

void MovieLoader::build(ClipPackagePtr package, const QString& error) {
    movie_.reset();
    const quint64 gen = ++generation_;
    QTimer::singleShot(0, this, [this, gen, package = std::move(package), error] {
        if (gen != generation_) return;
        if (!package) {
            if (onError_) onError_(error);
            return;
        }
        movie_ = std::make_shared<ClipMovie>(package);
        if (onInit_) onInit_(*movie_);
        // onInit_ may have called unload() or begun another load; completion must not then be
        // reported for this one.
        if (gen != generation_) return;
        if (onComplete_) onComplete_();
    });
}

void MovieLoader::unload() {
    ++generation_;
    if (movie_) movie_->stop();
    movie_.reset();
}

} // namespace vexa::platform
