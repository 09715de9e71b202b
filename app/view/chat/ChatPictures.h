#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QQuickImageProvider>
#include <QString>
#include <QUrl>
#include <memory>

class QQmlEngine;
class QTimer;

namespace vexa::app {

// One smiley's animation, every frame decoded once.
struct SmileyFrames {
    QList<QImage> frames; // in play order, repeats shared
    int intervalMs = 1000 / 12;
    QSize size{24, 24};
};
using SmileyFramesPtr = std::shared_ptr<const SmileyFrames>;

// The pictures the chat draws, decoded once for the whole process and shared by every row that shows
// them: the default head pictures, the smileys' animation frames and their still pictures. Nothing is
// decoded before something asks to draw it, and a look may ask off the GUI thread through the image
// provider ("image://chat/smile/<iconUrl>", "image://chat/head/<sex>").
class ChatPictures : public QObject {
    Q_OBJECT
public:
    static inline const QString PROVIDER = QStringLiteral("chat");

    static ChatPictures& instance();

    // The default head picture of a sender: the man's for sex 0, else the woman's.
    QImage defaultHead(int sex);
    // The frames of "assets/swf/smile/<iconUrl>.swf"; null when it cannot be read.
    SmileyFramesPtr smiley(const QString& iconUrl);
    // "/assets/smile/<iconUrl>.png".
    QImage smileyStill(const QString& iconUrl);

    // How many pictures were decoded so far (each once).
    int decodedCount() const;
    // One clock per frame interval drives every animated smiley on the screen; it runs only while
    // some icon follows it.
    QTimer* follow(int intervalMs);
    void unfollow(int intervalMs);
    bool clockRunning(int intervalMs) const;

    static void addProviderTo(QQmlEngine* engine);
    // The provider's address of smileyStill(iconUrl).
    static QUrl smileyStillUrl(const QString& iconUrl);

private:
    ChatPictures() = default;
    QImage decodeOnce(const QString& key, const QString& address);

    mutable QMutex lock_;
    QHash<QString, QImage> pictures_;
    QHash<QString, SmileyFramesPtr> smileys_;
    QHash<int, QTimer*> clocks_;
    QHash<int, int> followers_;
    int decoded_ = 0;
};

// Serves the shared pictures to Image items, decoding off the GUI thread.
class ChatPictureProvider : public QQuickImageProvider {
public:
    ChatPictureProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace vexa::app
