/*
 * Writes and reads one file record: a common run of fields, then a tail chosen by fileType.
 * Nothing on the wire names the fields, so onFilePack and onFileUnPack must keep the same order
 * and widths. Reading starts with a plain FileVO and, once the kind is known, copies it into a
 * MediaVO or DocumentVO that takes the tail. A missing picture is filled in last, because for some
 * kinds it comes from the page list in the tail.
 */
#include "lib/service/parse/file/PackFileUtils.h"
#include "lib/constants/FileType.h"
#include "lib/utils/Logger.h"

#include <QDateTime>
#include <cmath>

namespace vexa::lib {

namespace {

// The wire keeps the time as a 32-bit float: only its 24 leading bits survive.
double createTimeOnWire(const FileVO& file) {
    // For a time near 1.7e12 ms the neighbouring float values lie 131072 ms apart, so a creation
    // time can shift by about a minute on the way.
    return file.createTime.isValid() ? double(file.createTime.toMSecsSinceEpoch()) : 0.0;
}

QDateTime createTimeFromWire(double ms) {
    constexpr double limit = 8.64e15; // the range of a date
    // Checked before the cast, since converting a NaN or a double too large for qint64 is
    // undefined behaviour. The invalid date returned instead makes the caller keep the record's
    // default createTime.
    if (!std::isfinite(ms) || std::fabs(ms) > limit) return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(ms));
}

} // namespace

bool PackFileUtils::isMediaKind(int fileType) {
    return fileType == FileType::VIDEO || fileType == FileType::AUDIO;
}

// A kind number unknown to this code also counts as a document, so it is packed and read with the
// document part.
bool PackFileUtils::isDocumentKind(int fileType) {
    return !isMediaKind(fileType) && fileType != FileType::UNKNOW_TYPE;
}

ByteWriter& PackFileUtils::baseFilePack(DocumentVO& document, ByteWriter& out) {
    // The 0 is stored in the caller's record too, which is why the document is not const.
    if (std::isnan(document.currentPosition)) document.currentPosition = 0;
    out.writeInt16(document.totalPageNum);
    out.writeInt16(document.currentPage);
    out.writeInt16(document.currentFrame);
    out.writeFloat(document.currentPosition);
    return out;
}

bool PackFileUtils::onFilePack(FileVO& file, ByteWriter& out) {
    auto* media = dynamic_cast<MediaVO*>(&file);
    auto* document = dynamic_cast<DocumentVO*>(&file);
    // Tested before the first write, so a refusal leaves the writer as it was. It also guarantees
    // that document is not null in the last branch below.
    if ((isMediaKind(file.fileType) && !media) || (isDocumentKind(file.fileType) && !document)) return false;

    out.writeInt32(file.id);
    out.writeUTF(file.fileName);
    out.writeUTF(file.relativePath);
    out.writeUTF(file.pictureUrl);
    out.writeInt16(file.fileType);
    out.writeInt32(file.size);
    out.writeInt8(file.status);
    out.writeInt32(file.creatorId);
    out.writeUTF(file.createUser);
    out.writeFloat(createTimeOnWire(file));
    out.writeInt32(file.remoteId);
    out.writeUTF(file.remoteUrl);
    out.writeInt32(file.openUserId);
    // One path slot serves two fields: the marker in remoteUrl selects pathUrl, otherwise
    // relativePath is sent. The reader stores the slot in pathUrl, so a relativePath of a/b.mp4
    // without the marker arrives as both paths.
    out.writeUTF(file.remoteUrl.contains(QLatin1String("from7niu")) ? file.pathUrl : file.relativePath);
    out.writeUTF(file.ext);
    out.writeUTF(file.tempFileId);
    out.writeUTF(file.slideStr);

    // Playback fields such as volume, totalTime and lrcPath are not sent; the receiver's record
    // has their defaults.
    if (media) {
        out.writeFloat(media->seekTime);
        out.writeUTF(media->subtitleFile);
        out.writeInt32(media->sequence);
        out.writeInt32(int(media->mediaFileProps.size()));
        for (const MediaFilePropVO& prop : media->mediaFileProps) {
            out.writeInt32(prop.bitrate);
            out.writeUTF(prop.fileUrl);
        }
    } else if (file.fileType == FileType::UNKNOW_TYPE) {
        // No length goes before the data: the reader takes all that is left, so nothing may follow
        // this record in the body.
        out.writeBytes(file.data);
    } else {
        baseFilePack(*document, out);
        if (file.fileType == FileType::ISPRING_FLASH) {
            out.writeInt32(document->version);
        } else if (file.fileType == FileType::PICTURE_PACKAGE || file.fileType == FileType::DRAFT ||
                   file.fileType == FileType::OFFICE) {
            out.writeInt32(int(document->pagePicUrls.size()));
            for (const QString& url : document->pagePicUrls)
                out.writeUTF(url);
        }
    }
    return true;
}

void PackFileUtils::readDocumentPart(ByteReader& in, DocumentVO& document) {
    document.totalPageNum = in.readInt16();
    document.currentPage = in.readInt16();
    document.currentFrame = in.readInt16();
    document.currentPosition = in.readFloat();
}

void PackFileUtils::copyCommon(const FileVO& from, FileVO& to) {
    to = from; // the FileVO part only
}

// Keeps a picture that is already set. Picture packages and office files use their first page, or
// pathUrl when there are no pages; media and flash kinds get the stock image, and the remaining
// kinds their own path.
void PackFileUtils::applyPictureDefault(FileVO& file) {
    if (!file.pictureUrl.isEmpty()) return;
    switch (file.fileType) {
    case FileType::PICTURE_PACKAGE:
    case FileType::OFFICE: {
        const auto* document = dynamic_cast<const DocumentVO*>(&file);
        file.pictureUrl =
            document && !document->pagePicUrls.isEmpty() ? document->pagePicUrls.first() : file.pathUrl;
        break;
    }
    case FileType::VIDEO:
    case FileType::AUDIO:
    case FileType::NORMAL_FLASH:
    case FileType::ISPRING_FLASH:
        file.pictureUrl = DEFAULT_PICTURE;
        break;
    default:
        file.pictureUrl = file.pathUrl;
        break;
    }
}

FileVOPtr PackFileUtils::onFileUnPack(ByteReader& in) {
    auto file = std::make_shared<FileVO>();
    file->id = in.readInt32();
    // Without an id the blank record goes back at once; the result is never null, so callers must
    // look at the reader to learn of a failure.
    if (in.failed()) return file;

    file->fileName = in.readUTF();
    file->relativePath = in.readUTF();
    file->pictureUrl = in.readUTF();
    file->fileType = in.readInt16();
    file->size = in.readInt32();
    file->status = in.readInt8();
    file->creatorId = in.readInt32();
    file->createUser = in.readUTF();
    const QDateTime created = createTimeFromWire(in.readFloat());
    if (created.isValid()) file->createTime = created;
    file->remoteId = in.readInt32();
    file->remoteUrl = in.readUTF();
    file->openUserId = in.readInt32();
    file->pathUrl = in.readUTF();
    file->ext = in.readUTF();
    file->tempFileId = in.readUTF();
    file->slideStr = in.readUTF();
    file->roomIds = QStringList();
    Logger::log(QStringLiteral("PackFileUtils onFileUnPack start file.name=%1 file.id=%2")
                    .arg(file->fileName)
                    .arg(file->id));

    FileVOPtr result = file;
    if (in.ok()) {
        if (isMediaKind(file->fileType)) {
            auto media = std::make_shared<MediaVO>();
            copyCommon(*file, *media);
            media->seekTime = in.readFloat();
            media->subtitleFile = in.readUTF();
            media->sequence = in.readInt32();
            // 6 bytes is the smallest entry: 4 for the bitrate and 2 for the length of an empty
            // URL.
            const int count = in.readCount(6);
            for (int i = 0; i < count && in.ok(); ++i) {
                MediaFilePropVO prop;
                prop.bitrate = in.readInt32();
                prop.fileUrl = in.readUTF();
                media->mediaFileProps.append(prop);
            }
            // The media record replaces the plain one only when its part was read whole; otherwise
            // the caller gets the FileVO with the common fields.
            if (in.ok()) result = media;
        } else if (file->fileType == FileType::UNKNOW_TYPE) {
            file->data = in.readBytes(in.remaining());
        } else {
            auto document = std::make_shared<DocumentVO>();
            copyCommon(*file, *document);
            readDocumentPart(in, *document);
            // The document is handed over once its fixed part is in, so a cut in the page list
            // still returns a DocumentVO.
            if (in.ok()) {
                result = document;
                if (file->fileType == FileType::ISPRING_FLASH) {
                    document->version = in.readInt32();
                } else if (file->fileType == FileType::PICTURE_PACKAGE || file->fileType == FileType::DRAFT ||
                           file->fileType == FileType::OFFICE) {
                    // An empty URL still takes its 2 length bytes, the least a page can occupy.
                    const int count = in.readCount(2);
                    for (int i = 0; i < count && in.ok(); ++i)
                        document->pagePicUrls.append(in.readUTF());
                }
            }
        }
    }
    // A broken record skips the picture default and keeps the pictureUrl that was read.
    if (in.failed()) {
        Logger::log(QStringLiteral("PackFileUtils onFileUnPack 解析失败 file.id    =") +
                    QString::number(file->id));
        return result;
    }
    applyPictureDefault(*result);
    Logger::log(QStringLiteral("PackFileUtils onFileUnPack end file.id=%1").arg(result->id));
    return result;
}

} // namespace vexa::lib
