#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vexa::lib {

// The client's settings, read from assets/client_config.xml into class-wide fields at every login.
class ClientConfig {
public:
    // One per-language entry of the file, kept apart from the document it came from.
    struct Entry {
        QString lan;
        QString text;
    };
    using EntryList = QList<Entry>;

    static constexpr int DEFAULT_LOGIN_TIMEOUT = 15000;
    static constexpr int DEFAULT_STABLE_TIME = 30000;
    static constexpr qint64 DEFAULT_PICTURE_BYTES =
        qint64(32) * 1024 * 1024; // a document page or slide picture
    static constexpr qint64 DEFAULT_PACKAGE_BYTES =
        qint64(128) * 1024 * 1024;                                        // a clip, slide or office package
    static constexpr qint64 DEFAULT_TEXT_BYTES = qint64(8) * 1024 * 1024; // an XML file
    static constexpr qint64 DEFAULT_PROFILE_BYTES = qint64(256) * 1024;
    static constexpr qint64 DEFAULT_PHOTO_BYTES = qint64(2) * 1024 * 1024;
    static constexpr int DEFAULT_STALL_TIME = 30000;

    static ClientConfig& getInstance();

    // Fills every field from the document, then releases it. False when one of the required comma
    // lists (functions/top, functions/fileCabinet, the four functions/menu lists) is missing or
    // doubled; every other field is still filled.
    bool initData(QDomDocument& document);

    // The text of the last entry whose lan equals the language exactly, else the empty text.
    static QString getUrl(const EntryList& list, const QString& lan);
    static QString addVersion2Url(const QString& url, const QString& version);
    // The children of parent named name, in file order.
    static QList<QDomElement> children(const QDomElement& parent, const QString& name);

    // session
    static inline int relogin = 0;
    static inline int heartBeat = 0;
    static inline int heartBeatTime = 0;
    static inline bool chatIsShowMarquee = false;
    static inline bool chatSystemMessage = false;
    static inline int menulines = 0;
    // How long the meeting login may go unanswered, and how long a session must stand before its
    // reconnect attempts are forgiven, in ms.
    static inline int loginTimeout = DEFAULT_LOGIN_TIMEOUT;
    static inline int stableTime = DEFAULT_STABLE_TIME;
    // downloads: the most bytes each kind may bring, and how long a download may bring none (ms)
    static inline qint64 pictureBytes = DEFAULT_PICTURE_BYTES;
    static inline qint64 packageBytes = DEFAULT_PACKAGE_BYTES;
    static inline qint64 textBytes = DEFAULT_TEXT_BYTES;
    static inline qint64 profileBytes = DEFAULT_PROFILE_BYTES;
    static inline qint64 photoBytes = DEFAULT_PHOTO_BYTES;
    static inline int stallTime = DEFAULT_STALL_TIME;
    // stream
    static inline int ncnum = 0;
    static inline double bufferTime = 0;
    static inline double bufferTimeMax = 0;
    static inline double tralBufferTime = 0;
    static inline double tralBufferTimeMax = 0;
    static inline double maxPauseBufferTime = 0;
    static inline bool audioReliable = false;
    static inline bool videoReliable = false;
    static inline bool useJitterBuffer = false;
    static inline bool audioSampleAccess = false;
    static inline QString profile;
    static inline QString level;
    // audio
    static inline double audioVolume = 0;
    static inline double audioVolume2 = 0;
    static inline bool isEchoSuppression = false;
    static inline double noiseLevel = 0;
    static inline double quality = 0;
    static inline int fluent = 0;
    static inline double framesPerPacket = 0;
    static inline QString enhancedOptionMode;
    // video
    static inline double videoQuality = 0;
    static inline int camfps = 0;
    static inline int kfi = 0;
    static inline QStringList camwh;
    static inline int cam_sw = 0;
    static inline int cam_sh = 0;
    static inline int cam_w = 0;
    static inline int cam_h = 0;
    static inline int cam_bw = 0;
    static inline int cam_bh = 0;
    // screen share
    static inline QString talvorScreenShare;
    static inline QString talvorCameraName;
    // urls
    static inline QString vexaUI;
    static inline QString uiswfUrl;
    static inline QString componentSwfUrl;
    static inline EntryList languages;
    static inline EntryList cabinets;
    static inline EntryList menus;
    static inline EntryList smielyUrls;
    static inline EntryList magicUrls;
    static inline EntryList courseUrls;
    static inline EntryList contactXmls;
    static inline QString smileySwfUrl;
    static inline QString magicSwfUrl;
    static inline QString skinXml;
    static inline QString bg;
    static inline QString bgImage;
    static inline QString userprofileLoad;
    // Photo addresses on the photo server are loaded from the main web site instead; the site's old
    // default picture is never loaded.
    static inline QString photoServerPrefix;
    static inline QString mainSitePrefix;
    static inline QString oldDefaultPhoto;
    static inline QString fileaddUrl;
    static inline QString fileSouceUrl;
    static inline QString filePath;
    static inline QString mediaPath;
    static inline QString loginUrl;
    static inline QString logoutUrl;
    // functions
    static inline QStringList top;
    static inline int contact = 0;
    static inline QStringList fileCabinet;
    static inline QStringList menu_teacher;
    static inline QStringList menu_leader;
    static inline QStringList menu_member;
    static inline QStringList menu_group;
    // debug
    static inline bool debug = false;

    // The conversions of the file's texts.
    static double toNumber(const QString& text);
    static int toInt(const QString& text);
    static int toLeadingInt(const QString& text);
    static bool toFlag(const QString& text) { return text == u"true"; }

private:
    ClientConfig() = default;
};

} // namespace vexa::lib
