/*
 * Loads the XML configuration into the settings of ClientConfig. Each setting is found by a path
 * of element names, read as text and converted by the number or flag helper that suits it. Missing
 * elements give empty text, which becomes 0 or, for limits and timeouts, a default. Only the comma
 * lists that must appear exactly once decide whether initData() reports success. The document is
 * emptied at the end, so everything has to be read before that.
 */
#include "lib/utils/ClientConfig.h"
#include "lib/utils/Logger.h"

#include <algorithm>
#include <cmath>

namespace vexa::lib {

namespace {

// The first element along a path of child names below parent; null when any step is missing.
QDomElement at(const QDomElement& parent, const QString& path) {
    // Takes the first match at each step and never backtracks: for "session/relogin", a second
    // session element is not searched when the first has no relogin.
    QDomElement e = parent;
    for (const QString& name : path.split(u'/')) {
        if (e.isNull()) break;
        e = e.firstChildElement(name);
    }
    return e;
}

// A missing element and an empty one look the same to the caller.
QString text(const QDomElement& root, const QString& path) {
    const QDomElement e = at(root, path);
    return e.isNull() ? QString() : e.text();
}

// Wraps a number into the 32-bit signed range the way integer conversion of a real does.
int toInt32(double value) {
    // NaN and the infinities have no integer value and become 0.
    if (!std::isfinite(value)) return 0;
    constexpr double span = 4294967296.0;
    // Reduced by 2^32 first, because converting an out-of-range double straight to an integer is
    // undefined. For 3000000000 the remainder is unchanged and the result is -1294967296; for -1
    // it becomes 4294967295 and then -1 again.
    double m = std::fmod(std::trunc(value), span);
    if (m < 0) m += span;
    return int(quint32(m));
}

// A positive number of the file, or the fallback when the key is missing or holds no such number.
qint64 positiveOr(const QDomElement& root, const QString& path, qint64 fallback, qint64 most) {
    const double value = ClientConfig::toNumber(text(root, path));
    // NaN fails the comparison, so text such as "abc" takes the fallback, as do 0.5 and negatives;
    // 2.9 gives 2. The cap is applied while still a double, so a huge number cannot overflow the
    // conversion.
    return value >= 1 ? qint64(std::min(value, double(most))) : fallback;
}

// Pairs each element's language attribute with its text, in document order; a missing parent gives
// an empty list.
ClientConfig::EntryList entries(const QDomElement& root, const QString& parentPath, const QString& name) {
    ClientConfig::EntryList list;
    for (const QDomElement& e : ClientConfig::children(at(root, parentPath), name))
        list.append({e.attribute(QStringLiteral("lan")), e.text()});
    return list;
}

// A list that must appear exactly once; otherwise the configuration is invalid and the list empty.
QStringList requiredCommaList(const QDomElement& root, const QString& parentPath, const QString& name,
                              bool& valid) {
    const QList<QDomElement> found = ClientConfig::children(at(root, parentPath), name);
    // A duplicate counts as an error just like a missing element. The flag is only ever cleared,
    // so one failure is not undone by later lists.
    if (found.size() != 1) {
        valid = false;
        Logger::error(QStringLiteral("ClientConfig"),
                      QStringLiteral("ClientConfig: %1/%2 appears %3 times, expected once")
                          .arg(parentPath, name)
                          .arg(found.size()));
        return {};
    }
    // An element that is present but empty still counts as valid and gives a list with one empty
    // string. Blanks around the commas are kept.
    return found.first().text().split(u',');
}

} // namespace

// The instance is created on the first call and lives until the program ends.
ClientConfig& ClientConfig::getInstance() {
    static ClientConfig instance;
    return instance;
}

// Looks at direct children only, not deeper descendants, and accepts a null parent so that a
// failed path lookup can be passed in unchecked.
QList<QDomElement> ClientConfig::children(const QDomElement& parent, const QString& name) {
    QList<QDomElement> list;
    if (parent.isNull()) return list;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        list.append(e);
    return list;
}

// Empty text is 0, but text that is not wholly a number is NaN: "12px" gives NaN. Callers that
// keep the double can therefore end up holding NaN.
double ClientConfig::toNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok ? value : std::nan("");
}

// Non-numeric text ends as 0, since the NaN is turned to 0 in the wrapping step.
int ClientConfig::toInt(const QString& text) {
    return toInt32(toNumber(text));
}

// Reads as far as the digits go and ignores the rest: " -7abc" gives -7, "3.9" gives 3 and "12px"
// gives 12, where toInt() would give 0.
int ClientConfig::toLeadingInt(const QString& text) {
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) negative = text.at(i++) == u'-';
    // Summed as a double so that a long run of digits does not overflow an int; the result is
    // wrapped at the end, so "4294967297" gives 1.
    double value = 0;
    bool any = false;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        value = value * 10 + (text.at(i).unicode() - u'0');
        any = true;
    }
    // Covers empty text, plain words and a sign with no digit after it.
    if (!any) return 0;
    return toInt32(negative ? -value : value);
}

// The last match wins when a language is listed twice; with no match the result is empty.
QString ClientConfig::getUrl(const EntryList& list, const QString& lan) {
    QString url;
    for (const Entry& e : list)
        if (e.lan == lan) url = e.text;
    return url;
}

QString ClientConfig::addVersion2Url(const QString& url, const QString& version) {
    return url + QStringLiteral("?ver=") + version;
}

// Settings are assigned as they are read, so a false result still leaves the new values in place.
// An empty document also returns false, because the required lists are missing.
bool ClientConfig::initData(QDomDocument& document) {
    const QDomElement root = document.documentElement();
    bool valid = true;

    relogin = toInt(text(root, QStringLiteral("session/relogin")));
    heartBeat = toInt(text(root, QStringLiteral("session/heartBeat")));
    heartBeatTime = toInt(text(root, QStringLiteral("session/heartBeatTime")));
    chatIsShowMarquee = toFlag(text(root, QStringLiteral("session/chatIsShowMarquee")));
    chatSystemMessage = toFlag(text(root, QStringLiteral("session/chatSystemMessage")));
    menulines = toInt(text(root, QStringLiteral("session/menulines")));
    // A day is 86400000 ms, which fits an int, so the casts of the capped times below lose
    // nothing. The byte cap does not fit, so those sizes stay 64-bit.
    constexpr qint64 mostMs = qint64(24) * 3600 * 1000;
    constexpr qint64 mostBytes = qint64(1) << 40;
    loginTimeout =
        int(positiveOr(root, QStringLiteral("session/loginTimeout"), DEFAULT_LOGIN_TIMEOUT, mostMs));
    stableTime = int(positiveOr(root, QStringLiteral("session/stableTime"), DEFAULT_STABLE_TIME, mostMs));
    pictureBytes =
        positiveOr(root, QStringLiteral("downloads/pictureBytes"), DEFAULT_PICTURE_BYTES, mostBytes);
    packageBytes =
        positiveOr(root, QStringLiteral("downloads/packageBytes"), DEFAULT_PACKAGE_BYTES, mostBytes);
    textBytes = positiveOr(root, QStringLiteral("downloads/textBytes"), DEFAULT_TEXT_BYTES, mostBytes);
    profileBytes =
        positiveOr(root, QStringLiteral("downloads/profileBytes"), DEFAULT_PROFILE_BYTES, mostBytes);
    photoBytes = positiveOr(root, QStringLiteral("downloads/photoBytes"), DEFAULT_PHOTO_BYTES, mostBytes);
    stallTime = int(positiveOr(root, QStringLiteral("downloads/stallTime"), DEFAULT_STALL_TIME, mostMs));

    ncnum = toInt(text(root, QStringLiteral("stream/ncnum")));
    // These stay real numbers so that fractions survive.
    bufferTime = toNumber(text(root, QStringLiteral("stream/bufferTime")));
    bufferTimeMax = toNumber(text(root, QStringLiteral("stream/maxBufferTime")));
    tralBufferTime = toNumber(text(root, QStringLiteral("stream/tralBufferTime")));
    tralBufferTimeMax = toNumber(text(root, QStringLiteral("stream/maxTralBufferTime")));
    maxPauseBufferTime = toNumber(text(root, QStringLiteral("stream/maxPauseBufferTime")));
    audioReliable = toFlag(text(root, QStringLiteral("stream/audioReliable")));
    videoReliable = toFlag(text(root, QStringLiteral("stream/videoReliable")));
    useJitterBuffer = toFlag(text(root, QStringLiteral("stream/useJitterBuffer")));
    audioSampleAccess = toFlag(text(root, QStringLiteral("stream/audioSampleAccess")));
    profile = text(root, QStringLiteral("stream/profile"));
    level = text(root, QStringLiteral("stream/level"));

    audioVolume = toNumber(text(root, QStringLiteral("audio/volume")));
    audioVolume2 = toNumber(text(root, QStringLiteral("audio/volume2")));
    // Decided by the leading integer: "1" or "2" switches it on, while a word such as "true" has
    // no digits and leaves it off.
    isEchoSuppression = toLeadingInt(text(root, QStringLiteral("audio/isEchoSuppression"))) != 0;
    noiseLevel = toNumber(text(root, QStringLiteral("audio/noiseSuppressionLevel")));
    quality = toNumber(text(root, QStringLiteral("audio/encodeQuality")));
    fluent = toLeadingInt(text(root, QStringLiteral("audio/fluent")));
    framesPerPacket = toNumber(text(root, QStringLiteral("audio/framesPerPacket")));
    enhancedOptionMode = text(root, QStringLiteral("audio/enhancedOptionMode"));

    videoQuality = toNumber(text(root, QStringLiteral("video/quality")));
    camfps = toInt(text(root, QStringLiteral("video/camfps")));
    kfi = toInt(text(root, QStringLiteral("video/kfi")));
    // The order of the list is fixed: a text of "320,240" sets cam_sw to 320 and cam_sh to 240,
    // and the four missing places become 0.
    camwh = text(root, QStringLiteral("video/camwh")).split(u',');
    auto camItem = [](int i) { return i < camwh.size() ? toLeadingInt(camwh.at(i)) : 0; };
    cam_sw = camItem(0);
    cam_sh = camItem(1);
    cam_w = camItem(2);
    cam_h = camItem(3);
    cam_bw = camItem(4);
    cam_bh = camItem(5);

    // Taken from an attribute of the element, not its text; empty when the element is missing.
    talvorScreenShare =
        root.firstChildElement(QStringLiteral("screenShare")).attribute(QStringLiteral("name"));
    talvorCameraName = text(root, QStringLiteral("screenShare/cameraName"));

    vexaUI = text(root, QStringLiteral("urls/vexaUI"));
    uiswfUrl = text(root, QStringLiteral("urls/uiSwf"));
    componentSwfUrl = text(root, QStringLiteral("urls/componentSwf"));
    // These may repeat once per language, so they are kept as lists from which getUrl() can pick
    // by language.
    languages = entries(root, QStringLiteral("urls"), QStringLiteral("lanXml"));
    cabinets = entries(root, QStringLiteral("urls"), QStringLiteral("cabinet"));
    menus = entries(root, QStringLiteral("urls"), QStringLiteral("menus"));
    smielyUrls = entries(root, QStringLiteral("urls"), QStringLiteral("smileyXml"));
    magicUrls = entries(root, QStringLiteral("urls"), QStringLiteral("magicXml"));
    courseUrls = entries(root, QStringLiteral("urls"), QStringLiteral("courseXml"));
    contactXmls = entries(root, QStringLiteral("urls"), QStringLiteral("contactXml"));
    smileySwfUrl = text(root, QStringLiteral("urls/smileySwf"));
    magicSwfUrl = text(root, QStringLiteral("urls/magicSwf"));
    skinXml = text(root, QStringLiteral("urls/skinXml"));
    bg = text(root, QStringLiteral("urls/bg"));
    bgImage = text(root, QStringLiteral("urls/bgImage"));
    userprofileLoad = text(root, QStringLiteral("urls/userprofileLoad"));
    photoServerPrefix = text(root, QStringLiteral("urls/photoServerPrefix"));
    mainSitePrefix = text(root, QStringLiteral("urls/mainSitePrefix"));
    oldDefaultPhoto = text(root, QStringLiteral("urls/oldDefaultPhoto"));
    fileaddUrl = text(root, QStringLiteral("urls/fileaddUrl"));
    fileSouceUrl = text(root, QStringLiteral("urls/fileSouceUrl"));
    filePath = text(root, QStringLiteral("urls/fileUrl"));
    mediaPath = text(root, QStringLiteral("urls/mediaUrl"));
    loginUrl = text(root, QStringLiteral("urls/loginUrl"));
    logoutUrl = text(root, QStringLiteral("urls/logoutUrl"));

    // Reading goes on after a failed list, so one run logs every required list that is missing or
    // repeated.
    top = requiredCommaList(root, QStringLiteral("functions"), QStringLiteral("top"), valid);
    contact = toLeadingInt(text(root, QStringLiteral("functions/contact")));
    fileCabinet = requiredCommaList(root, QStringLiteral("functions"), QStringLiteral("fileCabinet"), valid);
    menu_teacher =
        requiredCommaList(root, QStringLiteral("functions/menu"), QStringLiteral("teacher"), valid);
    menu_leader = requiredCommaList(root, QStringLiteral("functions/menu"), QStringLiteral("leader"), valid);
    menu_member = requiredCommaList(root, QStringLiteral("functions/menu"), QStringLiteral("member"), valid);
    menu_group = requiredCommaList(root, QStringLiteral("functions/menu"), QStringLiteral("group"), valid);

    debug = toFlag(text(root, QStringLiteral("debug")));

    // The caller's document comes back empty whether or not the configuration was valid.
    document.clear();
    return valid;
}

} // namespace vexa::lib
