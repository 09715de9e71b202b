#pragma once

#include "platform/assets/AssetPack.h"
#include "platform/loader/ClipPackage.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

class QNetworkReply;

namespace vexa::platform {

// The queued resource loader: items are added by address (with an optional id), then start() loads
// everything not yet loaded and reports once: completion when every item added so far has loaded,
// or one error at the first failure (the rest of that run is abandoned and counts as failed).
// Results are always reported from the event loop, never inside start().
// Items stay, readable by address or id, until removed. A download is counted as it arrives: one
// that passes the cap of its kind, or brings no byte for the stall time, is aborted at once, drops
// what it had read and fails its item. Compiled movies and asset libraries are
// read as data, never code: a movie as a clip package (a folder or a zip), an asset library of the
// assets folder as an asset pack folder.
class ResourceLoader : public QObject {
    Q_OBJECT
public:
    enum class Kind { Xml, Image, Clip, Bytes };
    enum class Status { Waiting, Loading, Loaded, Failed };
    struct Options {
        QString id;
        bool rawBytes = false; // keep the bytes as they came instead of decoding them
    };
    struct Limits {
        qint64 pictureBytes = qint64(32) * 1024 * 1024;
        qint64 packageBytes = qint64(128) * 1024 * 1024; // movies, and items kept as raw bytes
        qint64 textBytes = qint64(8) * 1024 * 1024;
        int stallMs = 30000;
    };

    explicit ResourceLoader(QObject* parent = nullptr);
    ~ResourceLoader() override;

    // The kind an address is read as when it is not fetched as raw bytes.
    static Kind kindOf(const QString& address);

    // An address already held is kept as it is.
    void add(const QString& address, const Options& options);
    void add(const QString& address) { add(address, Options()); }
    void start();
    bool isRunning() const { return running_; }
    // Applies to downloads started from now on.
    void setLimits(const Limits& limits) { limits_ = limits; }
    const Limits& limits() const { return limits_; }
    qint64 capOf(Kind kind) const;
    // Body bytes held by downloads in flight.
    qint64 bufferedBytes() const;

    void setOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void setOnError(std::function<void(const QString&)> callback) { onError_ = std::move(callback); }

    // Look-ups take the address or the item's id; nothing unless the item has loaded.
    bool has(const QString& key) const { return find(key) != nullptr; }
    bool isLoaded(const QString& key) const;
    // XML and raw items give their bytes, pictures a QImage, movies a ClipPackagePtr, asset
    // libraries a std::shared_ptr<const AssetPack>.
    QVariant content(const QString& key) const;
    QImage image(const QString& key) const;
    // A picture or a clip package: what can be put on screen.
    QVariant displayContent(const QString& key) const;
    QByteArray bytes(const QString& key) const;
    ClipPackagePtr clip(const QString& key) const;
    std::shared_ptr<const AssetPack> pack(const QString& key) const;

    void remove(const QString& key);
    void removeFailed();
    void removeAll();

private:
    struct Item {
        QString address;
        Options options;
        Kind kind = Kind::Bytes;
        Status status = Status::Waiting;
        QByteArray bytes;
        QImage image;
        ClipPackagePtr clip;
        std::shared_ptr<const AssetPack> pack;
        QPointer<QNetworkReply> reply;
        QByteArray body; // what a download has brought so far
    };

    const Item* find(const QString& key) const;
    Item* find(const QString& key);
    void fetch(Item& item);
    void dropReply(Item& item);
    void onData(const QString& address, QNetworkReply* reply);
    void loadLocal(const QString& address, const QString& path);
    void finished(const QString& address, const QByteArray& bytes, const QString& error);
    QString decode(Item& item, const QByteArray& bytes);
    void settle();
    void failRun(const QString& text);

    QNetworkAccessManager network_;
    Limits limits_;
    QHash<QString, Item> items_;
    QStringList order_;
    bool running_ = false;
    quint64 generation_ = 0; // results of removed items or abandoned runs are dropped
    std::function<void()> onComplete_;
    std::function<void(const QString&)> onError_;
};

} // namespace vexa::platform
