/*
 * Fills a media record from a map of loose values by walking one fixed table that pairs each key
 * with a small setter. The loop looks up every table key in the map and hands a value it finds to
 * the setter, which converts it through QVariant and stores it. The table also covers fields
 * inherited from FileVO, so one call fills both layers of the record.
 */
#include "lib/service/parse/file/MediaVO.h"

#include <QVariantList>
#include <functional>
#include <utility>

namespace vexa::lib {

// A map with volume 0.5 and an unlisted key changes volume alone; the other fields keep what they
// held. A key that is present overwrites its field even when the value cannot be converted: the
// text abc under size is stored as 0.
void MediaVO::readObject(const QVariantMap& obj) {
    using Setter = std::function<void(MediaVO&, const QVariant&)>;
    // Built on the first call and shared by all records, so a setter captures nothing and gets its
    // target as an argument. A new field needs a row here, or its key is passed over.
    static const std::pair<const char*, Setter> setters[] = {
        {"id", [](MediaVO& m, const QVariant& v) { m.id = v.toInt(); }},
        {"openUserId", [](MediaVO& m, const QVariant& v) { m.openUserId = v.toInt(); }},
        {"pathUrl", [](MediaVO& m, const QVariant& v) { m.pathUrl = v.toString(); }},
        {"pictureUrl", [](MediaVO& m, const QVariant& v) { m.pictureUrl = v.toString(); }},
        {"fileType", [](MediaVO& m, const QVariant& v) { m.fileType = v.toInt(); }},
        {"fileName", [](MediaVO& m, const QVariant& v) { m.fileName = v.toString(); }},
        {"createUser", [](MediaVO& m, const QVariant& v) { m.createUser = v.toString(); }},
        {"sessionID", [](MediaVO& m, const QVariant& v) { m.sessionID = v.toString(); }},
        {"meetingName", [](MediaVO& m, const QVariant& v) { m.meetingName = v.toString(); }},
        {"downloadPath", [](MediaVO& m, const QVariant& v) { m.downloadPath = v.toString(); }},
        {"remoteId", [](MediaVO& m, const QVariant& v) { m.remoteId = v.toInt(); }},
        {"remoteUrl", [](MediaVO& m, const QVariant& v) { m.remoteUrl = v.toString(); }},
        {"describe", [](MediaVO& m, const QVariant& v) { m.describe = v.toString(); }},
        {"errorMsg", [](MediaVO& m, const QVariant& v) { m.errorMsg = v.toString(); }},
        {"size", [](MediaVO& m, const QVariant& v) { m.size = v.toInt(); }},
        {"status", [](MediaVO& m, const QVariant& v) { m.status = v.toInt(); }},
        {"creatorId", [](MediaVO& m, const QVariant& v) { m.creatorId = v.toInt(); }},
        {"ext", [](MediaVO& m, const QVariant& v) { m.ext = v.toString(); }},
        {"data", [](MediaVO& m, const QVariant& v) { m.data = v.toByteArray(); }},
        {"roomId", [](MediaVO& m, const QVariant& v) { m.roomId = v.toInt(); }},
        {"relativePath", [](MediaVO& m, const QVariant& v) { m.relativePath = v.toString(); }},
        {"isPlay", [](MediaVO& m, const QVariant& v) { m.isPlay = v.toBool(); }},
        {"tempFileId", [](MediaVO& m, const QVariant& v) { m.tempFileId = v.toString(); }},
        {"slideStr", [](MediaVO& m, const QVariant& v) { m.slideStr = v.toString(); }},
        {"roomIds", [](MediaVO& m, const QVariant& v) { m.roomIds = v.toStringList(); }},
        {"createTime", [](MediaVO& m, const QVariant& v) { m.createTime = v.toDateTime(); }},
        {"lrcPath", [](MediaVO& m, const QVariant& v) { m.lrcPath = v.toString(); }},
        {"subtitleFile", [](MediaVO& m, const QVariant& v) { m.subtitleFile = v.toString(); }},
        {"seekTime", [](MediaVO& m, const QVariant& v) { m.seekTime = v.toDouble(); }},
        {"sequence", [](MediaVO& m, const QVariant& v) { m.sequence = v.toInt(); }},
        {"loaded", [](MediaVO& m, const QVariant& v) { m.loaded = v.toBool(); }},
        {"volume", [](MediaVO& m, const QVariant& v) { m.volume = v.toDouble(); }},
        {"totalTime", [](MediaVO& m, const QVariant& v) { m.totalTime = v.toDouble(); }},
        {"hlsStatus", [](MediaVO& m, const QVariant& v) { m.hlsStatus = v.toString(); }},
        {"mediaFileProps",
         [](MediaVO& m, const QVariant& v) {
             // Cleared first so that a second read replaces the renditions instead of adding to
             // them.
             m.mediaFileProps.clear();
             for (const QVariant& item : v.toList()) {
                 // An item that is not a map becomes an empty one and still adds an entry, with
                 // bitrate 0 and an empty URL.
                 const QVariantMap prop = item.toMap();
                 m.mediaFileProps.append({prop.value(QStringLiteral("bitrate")).toInt(),
                                          prop.value(QStringLiteral("fileUrl")).toString()});
             }
         }},
    };
    for (const auto& [key, set] : setters) {
        // The iterator tells an absent key from one holding an empty value; a plain value() would
        // reset volume from 0.8 to 0 when its key is missing.
        auto it = obj.constFind(QLatin1String(key));
        if (it != obj.constEnd()) set(*this, it.value());
    }
}

} // namespace vexa::lib
