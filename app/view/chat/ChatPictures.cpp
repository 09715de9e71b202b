/*
 * Decodes the chat's pictures on demand and keeps them by name, failed ones included, so a missing
 * asset is not looked up again. The lock is held only around the maps and the counter, never while
 * decoding, so the image provider's loading thread and the rows do not wait for each other's
 * files. The clocks for animated smileys are counted by their followers and lie outside that lock.
 */
#include "app/view/chat/ChatPictures.h"
#include "platform/loader/AssetLocator.h"
#include "platform/loader/ClipPackage.h"

#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QTimer>

namespace vexa::app {

ChatPictures& ChatPictures::instance() {
    // Never deleted, so an icon destroyed late in the shutdown can still call unfollow.
    static ChatPictures* pictures = new ChatPictures; // lives as long as the process
    return *pictures;
}

QImage ChatPictures::decodeOnce(const QString& key, const QString& address) {
    {
        QMutexLocker hold(&lock_);
        if (auto it = pictures_.constFind(key); it != pictures_.cend()) return *it;
    }
    // Stays null when the address is not a local file or cannot be read; the null picture is
    // stored under the key like any other.
    QImage picture;
    const auto found = platform::AssetLocator::resolve(address);
    if (found.kind == platform::AssetLocator::Kind::Local) picture = QImage(found.localPath);
    QMutexLocker hold(&lock_);
    // Two threads may have decoded it at once: the first one stored is the one shared.
    if (auto it = pictures_.constFind(key); it != pictures_.cend()) return *it;
    ++decoded_;
    pictures_.insert(key, picture);
    return picture;
}

QImage ChatPictures::defaultHead(int sex) {
    return sex == 0
               ? decodeOnce(QStringLiteral("head/0"), QStringLiteral("assets/image/chat_headIcon_man.png"))
               : decodeOnce(QStringLiteral("head/1"), QStringLiteral("assets/image/chat_headIcon_woman.png"));
}

QImage ChatPictures::smileyStill(const QString& iconUrl) {
    return decodeOnce(QStringLiteral("smile/") + iconUrl,
                      QStringLiteral("/assets/smile/") + iconUrl + QStringLiteral(".png"));
}

SmileyFramesPtr ChatPictures::smiley(const QString& iconUrl) {
    {
        QMutexLocker hold(&lock_);
        if (auto it = smileys_.constFind(iconUrl); it != smileys_.cend()) return *it;
    }
    std::shared_ptr<SmileyFrames> out;
    const auto found = platform::AssetLocator::resolve(QStringLiteral("assets/swf/smile/") + iconUrl +
                                                       QStringLiteral(".swf"));
    platform::ClipPackagePtr clip;
    if (found.kind == platform::AssetLocator::Kind::Local) {
        // The clip may lie unpacked in a folder or packed in one file. If neither can be read, out
        // stays null, and that null is what gets cached.
        if (QFileInfo(found.localPath).isDir()) {
            clip = platform::ClipPackage::fromFolder(found.localPath);
        } else if (QFile f(found.localPath); f.open(QIODevice::ReadOnly)) {
            clip = platform::ClipPackage::fromBytes(f.readAll());
        }
    }
    if (clip && !clip->scenes().isEmpty()) {
        out = std::make_shared<SmileyFrames>();
        // 12 frames a second give int(83.3) = 83 ms. Rates below 1 count as 1, so 1000 ms is the
        // longest interval, and 10 ms is the shortest.
        out->intervalMs = std::max(10, int(1000 / std::max(1.0, clip->frameRate())));
        QHash<QString, QImage> byName; // a frame named twice is decoded once
        for (int s = 0; s < clip->scenes().size(); ++s) {
            const QStringList& names = clip->scenes().at(s).frames;
            for (int f = 0; f < names.size(); ++f) {
                auto it = byName.find(names.at(f));
                // Names are indexed from 0 but frame() is asked from 1, hence f + 1. Repeated
                // names share one QImage's pixels.
                if (it == byName.end()) it = byName.insert(names.at(f), clip->frame(s, f + 1));
                out->frames.append(*it);
            }
        }
        if (clip->width() > 0 && clip->height() > 0) out->size = QSize(clip->width(), clip->height());
    }
    QMutexLocker hold(&lock_);
    if (auto it = smileys_.constFind(iconUrl); it != smileys_.cend()) return *it;
    ++decoded_;
    smileys_.insert(iconUrl, out);
    return out;
}

int ChatPictures::decodedCount() const {
    QMutexLocker hold(&lock_);
    return decoded_;
}

QTimer* ChatPictures::follow(int intervalMs) {
    // A reference to the map's own slot, so assigning the new timer also stores it.
    QTimer*& timer = clocks_[intervalMs];
    if (!timer) {
        timer = new QTimer(this);
        timer->setInterval(intervalMs);
    }
    // Only the step from 0 to 1 follower starts the timer. Each follow needs one unfollow with the
    // same interval, or the clock keeps running.
    if (followers_[intervalMs]++ == 0) timer->start();
    return timer;
}

void ChatPictures::unfollow(int intervalMs) {
    auto it = followers_.find(intervalMs);
    // An unfollow without a follower is ignored, so the count cannot fall below zero. A stopped
    // timer stays in the map for the next follower.
    if (it == followers_.end() || *it == 0) return;
    if (--*it == 0) clocks_.value(intervalMs)->stop(); // nothing animates: nothing is drawn
}

bool ChatPictures::clockRunning(int intervalMs) const {
    const QTimer* timer = clocks_.value(intervalMs);
    return timer && timer->isActive();
}

QUrl ChatPictures::smileyStillUrl(const QString& iconUrl) {
    return QUrl(QStringLiteral("image://") + PROVIDER + QStringLiteral("/smile/") + iconUrl);
}

void ChatPictures::addProviderTo(QQmlEngine* engine) {
    // The engine owns the provider it is given. The check keeps a second view from replacing the
    // one in use.
    if (engine && !engine->imageProvider(PROVIDER))
        engine->addImageProvider(PROVIDER, new ChatPictureProvider);
}

ChatPictureProvider::ChatPictureProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQuickImageProvider::ForceAsynchronousImageLoading) {}

QImage ChatPictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage picture;
    // The numbers are the prefix lengths: "smile/abc" leaves "abc", "head/1" leaves 1. A head id
    // that is not a number reads as 0.
    if (id.startsWith(QLatin1String("smile/")))
        picture = ChatPictures::instance().smileyStill(id.mid(6));
    else if (id.startsWith(QLatin1String("head/")))
        picture = ChatPictures::instance().defaultHead(id.mid(5).toInt());
    // The size reported is that of the picture before scaling. A 48 by 24 picture asked for at 24
    // by 24 comes back as 24 by 12, keeping its shape.
    if (size) *size = picture.size();
    if (requestedSize.isValid() && !picture.isNull() && requestedSize != picture.size())
        return picture.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

} // namespace vexa::app
