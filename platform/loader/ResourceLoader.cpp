/*
 * Takes queued addresses through resolving, fetching and decoding, and ends a run with a
 * completion or an error callback. start() hands the waiting items to fetch(), whose refused,
 * local and network paths all lead to finished(), and from there to settle() or failRun().
 * Deferred callbacks carry the address and the generation instead of an item pointer, because
 * items can move or go before the callback runs. Raising the generation turns the callbacks still
 * under way into no-ops.
 */
#include "platform/loader/ResourceLoader.h"
#include "platform/loader/AssetLocator.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QTimer>

namespace vexa::platform {

ResourceLoader::ResourceLoader(QObject* parent)
    : QObject(parent) {}

ResourceLoader::~ResourceLoader() {
    ++generation_;
    for (auto& item : items_)
        dropReply(item);
}

// An abandoned request is silenced before it is aborted, so its abort is not taken for a failure.
void ResourceLoader::dropReply(Item& item) {
    item.body = QByteArray();
    if (!item.reply) return;
    QNetworkReply* reply = item.reply;
    item.reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    // With its connections gone, the finished handler that would have scheduled the deletion no
    // longer runs, so it is done here.
    reply->deleteLater();
}

ResourceLoader::Kind ResourceLoader::kindOf(const QString& address) {
    // The query and the fragment are cut off and case is ignored, so "a/B.PNG?v=2" is judged as
    // "a/b.png" and read as an image.
    const QString path = address.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('#'), 0, 0).toLower();
    if (path.endsWith(QLatin1String(".xml"))) return Kind::Xml;
    for (const char* ext : {".png", ".jpg", ".jpeg", ".gif", ".bmp"})
        if (path.endsWith(QLatin1String(ext))) return Kind::Image;
    if (path.endsWith(QLatin1String(".swf")) || path.endsWith(QLatin1String(".clip"))) return Kind::Clip;
    return Kind::Bytes;
}

qint64 ResourceLoader::capOf(Kind kind) const {
    switch (kind) {
    case Kind::Xml:
        return limits_.textBytes;
    case Kind::Image:
        return limits_.pictureBytes;
    case Kind::Clip:
    case Kind::Bytes:
        break;
    }
    return limits_.packageBytes;
}

qint64 ResourceLoader::bufferedBytes() const {
    qint64 n = 0;
    for (const Item& item : items_)
        n += item.body.size();
    return n;
}

void ResourceLoader::add(const QString& address, const Options& options) {
    if (items_.contains(address)) return;
    Item item;
    item.address = address;
    item.options = options;
    // The kind also picks the size cap: "a.xml" added as raw bytes is held to packageBytes, not
    // textBytes.
    item.kind = options.rawBytes ? Kind::Bytes : kindOf(address);
    items_.insert(address, item);
    order_.append(address);
}

void ResourceLoader::start() {
    running_ = true;
    const quint64 gen = generation_;
    bool pending = false;
    for (const QString& address : order_) {
        Item& item = items_[address];
        // Loaded and failed items are not fetched again. One still loading from an earlier start()
        // counts as pending, and its own finish will settle the run.
        if (item.status != Status::Waiting) {
            pending = pending || item.status == Status::Loading;
            continue;
        }
        item.status = Status::Loading;
        pending = true;
        fetch(item);
    }
    // With nothing in flight no finished() will come to call settle(), so an empty or fully loaded
    // queue would otherwise never report.
    if (!pending)
        QTimer::singleShot(0, this, [this, gen] {
            if (gen == generation_) settle();
        });
}

void ResourceLoader::fetch(Item& item) {
    // Copied for the lambdas below, since a later insert or removal in items_ can invalidate the
    // Item reference.
    const QString address = item.address;
    const quint64 gen = generation_;
    const AssetLocator::Resolved where = AssetLocator::resolve(address);
    switch (where.kind) {
    case AssetLocator::Kind::Refused:
        QTimer::singleShot(0, this, [this, gen, address, reason = where.reason] {
            if (gen == generation_)
                finished(address, {}, QStringLiteral("refused ") + address + ": " + reason);
        });
        return;
    case AssetLocator::Kind::Local:
        QTimer::singleShot(0, this, [this, gen, address, path = where.localPath] {
            if (gen == generation_) loadLocal(address, path);
        });
        return;
    case AssetLocator::Kind::Network: {
        QNetworkRequest request(where.url);
        // Redirects are followed, except from https down to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        // No byte for this long ends the download (the clock restarts with every byte).
        request.setTransferTimeout(qMax(1, limits_.stallMs));
        QNetworkReply* reply = network_.get(request);
        // Taken as it arrives, so the network layer never holds more than this unread.
        reply->setReadBufferSize(qint64(64) * 1024);
        item.reply = reply;
        item.body = QByteArray();
        connect(reply, &QNetworkReply::readyRead, this, [this, gen, address, reply] {
            if (gen == generation_) onData(address, reply);
        });
        connect(reply, &QNetworkReply::finished, this, [this, gen, address, reply] {
            // Comes before the generation check so that a reply from an older run is released as
            // well.
            reply->deleteLater();
            if (gen != generation_) return;
            if (reply->error() != QNetworkReply::NoError) {
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                finished(address, {},
                         address + ": " + reply->errorString() +
                             (status ? QStringLiteral(" (HTTP %1)").arg(status) : QString()));
                return;
            }
            // Takes what is still unread when the download ends. This can also be the read that
            // passes the cap.
            onData(address, reply);
            Item* done = find(address);
            if (!done || done->reply != reply) return; // over its cap: already failed
            // Moved out first because finished() takes the bytes by reference and clears
            // item->body before decoding; passing the body itself would decode nothing.
            finished(address, std::exchange(done->body, QByteArray()), {});
        });
        return;
    }
    }
}

void ResourceLoader::onData(const QString& address, QNetworkReply* reply) {
    Item* item = find(address);
    // The item may have been removed, or its reply dropped, since this signal was connected.
    if (!item || item->reply != reply) return;
    const qint64 cap = capOf(item->kind);
    const qint64 room = cap - item->body.size() + 1; // one byte past the cap is enough to know
    // Room is at least 1 here, because a body over the cap ends the download. With a cap of 100
    // and 95 bytes held, room is 6, so the body reaches 101 at most and the test below sees the
    // excess.
    item->body += reply->read(qMax<qint64>(1, qMin(room, reply->bytesAvailable())));
    if (item->body.size() <= cap) return;
    // finished() only forgets the reply without aborting it, so the download has to be dropped
    // before that call.
    dropReply(*item);
    finished(address, {}, address + QStringLiteral(": more than %1 bytes").arg(cap));
}

void ResourceLoader::loadLocal(const QString& address, const QString& path) {
    Item* item = find(address);
    if (!item) return;
    const QFileInfo info(path);
    if (info.isDir() && (item->kind == Kind::Clip || item->options.rawBytes)) {
        QString error;
        // A folder with a manifest is read as a clip package. Without one it is tried as an asset
        // pack, and if that gives nothing the clip reader runs after all and supplies the error
        // text.
        if (!QFileInfo::exists(path + QLatin1Char('/') + ClipPackage::MANIFEST) &&
            (item->pack = AssetPack::open(path))) {
            finished(address, {}, {});
            return;
        }
        item->clip = ClipPackage::fromFolder(path, &error);
        finished(address, {}, item->clip ? QString() : address + ": " + error);
        return;
    }
    QFile file(path);
    // A folder whose item is neither a clip nor raw also ends here, reported as no such file.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        finished(address, {}, address + QStringLiteral(": no such file"));
        return;
    }
    // Checked before reading, so a file over its cap is not brought into memory.
    if (info.size() > capOf(item->kind)) {
        finished(address, {}, address + QStringLiteral(": more than %1 bytes").arg(capOf(item->kind)));
        return;
    }
    finished(address, file.readAll(), {});
}

// The common end of every fetch. An item that is gone or no longer loading is left alone, so one
// load cannot report twice. A non-empty error means the bytes are ignored; an empty one means
// decode() has the last word.
void ResourceLoader::finished(const QString& address, const QByteArray& bytes, const QString& error) {
    Item* item = find(address);
    if (!item || item->status != Status::Loading) return;
    item->reply = nullptr;
    item->body = QByteArray();
    const QString problem = error.isEmpty() ? decode(*item, bytes) : error;
    if (!problem.isEmpty()) {
        item->status = Status::Failed;
        failRun(problem);
        return;
    }
    item->status = Status::Loaded;
    settle();
}

// Empty when the bytes are what the item's kind expects.
QString ResourceLoader::decode(Item& item, const QByteArray& bytes) {
    if (item.clip || item.pack) return {}; // already read from a folder
    switch (item.kind) {
    case Kind::Xml:
    case Kind::Bytes:
        item.bytes = bytes;
        return {};
    case Kind::Image:
        // No format is passed, so Qt works it out from the data and not from the address.
        item.image = QImage::fromData(bytes);
        return item.image.isNull() ? item.address + QStringLiteral(": not a picture") : QString();
    case Kind::Clip: {
        QString error;
        item.clip = ClipPackage::fromBytes(bytes, &error);
        return item.clip ? QString() : item.address + ": " + error;
    }
    }
    return {};
}

void ResourceLoader::settle() {
    // remove() calls this too, even when no run is active, and must not cause a completion then.
    if (!running_) return;
    for (const auto& item : items_)
        if (item.status == Status::Loading || item.status == Status::Waiting) return;
    // Cleared before the callback so that the callback can add items and call start() for a new
    // run.
    running_ = false;
    if (onComplete_) onComplete_();
}

void ResourceLoader::failRun(const QString& text) {
    // One notice per run: whatever else was in flight is abandoned.
    ++generation_;
    for (auto& item : items_) {
        // Waiting items are those added since start(); they fail along with the ones in flight.
        if (item.status != Status::Loading && item.status != Status::Waiting) continue;
        dropReply(item);
        item.status = Status::Failed;
    }
    running_ = false;
    if (onError_) onError_(text);
}

// An address match wins: an id equal to another item's address finds that other item. Looking up
// by id scans the items one by one.
const ResourceLoader::Item* ResourceLoader::find(const QString& key) const {
    auto it = items_.constFind(key);
    if (it != items_.constEnd()) return &*it;
    for (const auto& item : items_)
        if (!item.options.id.isEmpty() && item.options.id == key) return &item;
    return nullptr;
}

ResourceLoader::Item* ResourceLoader::find(const QString& key) {
    return const_cast<Item*>(std::as_const(*this).find(key));
}

bool ResourceLoader::isLoaded(const QString& key) const {
    const Item* item = find(key);
    return item && item->status == Status::Loaded;
}

QVariant ResourceLoader::content(const QString& key) const {
    const Item* item = find(key);
    if (!item || item->status != Status::Loaded) return {};
    // Tested before the kind, because a raw item read from a folder has Kind::Bytes but holds a
    // clip or a pack and no bytes.
    if (item->clip) return QVariant::fromValue(item->clip);
    if (item->pack) return QVariant::fromValue(item->pack);
    if (item->kind == Kind::Image) return item->image;
    return item->bytes;
}

QImage ResourceLoader::image(const QString& key) const {
    const Item* item = find(key);
    return item && item->status == Status::Loaded ? item->image : QImage();
}

QVariant ResourceLoader::displayContent(const QString& key) const {
    const Item* item = find(key);
    if (!item || item->status != Status::Loaded) return {};
    if (item->clip) return QVariant::fromValue(item->clip);
    // A picture kept as raw bytes was never decoded, so it gives nothing here.
    if (!item->image.isNull()) return item->image;
    return {};
}

QByteArray ResourceLoader::bytes(const QString& key) const {
    const Item* item = find(key);
    return item && item->status == Status::Loaded ? item->bytes : QByteArray();
}

ClipPackagePtr ResourceLoader::clip(const QString& key) const {
    const Item* item = find(key);
    return item && item->status == Status::Loaded ? item->clip : nullptr;
}

std::shared_ptr<const AssetPack> ResourceLoader::pack(const QString& key) const {
    const Item* item = find(key);
    return item && item->status == Status::Loaded ? item->pack : nullptr;
}

void ResourceLoader::remove(const QString& key) {
    const Item* item = find(key);
    if (!item) return;
    // The key may be an id while both containers go by address. It is copied because the item it
    // belongs to is about to be erased.
    const QString address = item->address;
    dropReply(items_[address]);
    items_.remove(address);
    order_.removeAll(address);
    // The removed item may have been the last one pending, in which case the run completes here,
    // inside remove().
    settle();
}

void ResourceLoader::removeFailed() {
    // Walks a copy, since order_ shrinks inside the loop.
    for (const QString& address : QStringList(order_))
        if (items_.value(address).status == Status::Failed) {
            items_.remove(address);
            order_.removeAll(address);
        }
}

void ResourceLoader::removeAll() {
    // Ends a run silently: neither callback is called, and results already posted are dropped.
    ++generation_;
    for (auto& item : items_)
        dropReply(item);
    items_.clear();
    order_.clear();
    running_ = false;
}

} // namespace vexa::platform
