#pragma once

#include "lib/model/vo/FileVO.h"
#include "lib/service/parse/ByteReader.h"
#include "lib/service/parse/ByteWriter.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/service/parse/file/MediaVO.h"

#include <QString>

namespace vexa::lib {

// The file record, shared by the file and room codecs:
//   id int32, fileName UTF, relativePath UTF, pictureUrl UTF, fileType int16, size int32,
//   status int8, creatorId int32, createUser UTF, createTime float32, remoteId int32, remoteUrl UTF,
//   openUserId int32, path UTF, ext UTF, tempFileId UTF, slideStr UTF, then by kind:
//   3, 4      the media part: seekTime float32, subtitleFile UTF, sequence int32, count int32 and
//             that many (bitrate int32, fileUrl UTF)
//   0         every byte left in the body, as data
//   others    the document part: totalPageNum int16, currentPage int16, currentFrame int16,
//             currentPosition float32; kind 2 adds version int32; kinds 6, 8, 9 add a count int32
//             and that many page picture URLs (UTF)
class PackFileUtils {
public:
    // The smallest file record: all texts empty, kind 0 with no data.
    static constexpr int FILE_RECORD_MIN_BYTES = 45;
    static inline const QString DEFAULT_PICTURE = QStringLiteral("assets/paint/default.jpg");

    // False, with nothing written, when the record's class does not carry its kind's part (a plain
    // FileVO of a document kind, say). An unset currentPosition is set to 0 and written so.
    static bool onFilePack(FileVO& file, ByteWriter& out);
    // The record made for its kind (MediaVO, FileVO or DocumentVO). A record cut short fails the
    // reader (and so its frame); what was read is returned.
    static FileVOPtr onFileUnPack(ByteReader& in);
    static ByteWriter& baseFilePack(DocumentVO& document, ByteWriter& out);

    static bool isMediaKind(int fileType);
    static bool isDocumentKind(int fileType);

private:
    static void readDocumentPart(ByteReader& in, DocumentVO& document);
    static void copyCommon(const FileVO& from, FileVO& to);
    static void applyPictureDefault(FileVO& file);
};

} // namespace vexa::lib
