/*
 * Translates the file module's records and frames: sharing and removing files, document and media
 * state, and file id creation. Outgoing, writeBody picks a layout by command number and pack wraps
 * the result in a frame. Incoming, unpack strips the base header, turns a negative code into an
 * error event, and otherwise lets one reader method per command fill a result that is raised as an
 * event. Fields are found by position alone, so the order of reads and writes is the protocol.
 * Requests and answers of one command can differ in layout.
 */
#include "lib/service/parse/file/FilePacker.h"
#include "lib/events/packer/file/PackFileAddFileEvent.h"
#include "lib/events/packer/file/PackFileAssignFileEvent.h"
#include "lib/events/packer/file/PackFileEvent.h"
#include "lib/events/packer/file/PackFileSyncFileStateEvent.h"
#include "lib/events/packer/file/PackFileSyncMediaStateEvent.h"
#include "lib/events/packer/file/PackFileUpdateMediaStateEvent.h"
#include "lib/service/parse/BytePackBaseUtils.h"
#include "lib/service/parse/ByteWriter.h"
#include "lib/service/parse/PackProtocolType.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/parse/file/PackFileCmdIn_1.h"
#include "lib/service/parse/file/PackFileCmdIn_2.h"
#include "lib/service/parse/file/PackFileCmdIn_3.h"
#include "lib/service/parse/file/PackFileCmdIn_4.h"
#include "lib/service/parse/file/PackFileCmdIn_5.h"
#include "lib/service/parse/file/PackFileCmdIn_8.h"
#include "lib/service/parse/file/PackFileType.h"
#include "lib/service/parse/file/PackFileUtils.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "lib/utils/Logger.h"

#include <cmath>
#include <limits>

namespace vexa::lib {

namespace {

// Null when the record is of another class than its command number implies; writeBody turns that
// into a refusal.
template <class R>
const R* as(const PackCmdInVO& record) {
    return dynamic_cast<const R*>(&record);
}

// The wire's float cut towards zero; a value no int can hold gives 0.
int truncated(double value) {
    // NaN and infinities end here, since the comparisons below would let a NaN through to the
    // cast.
    if (!std::isfinite(value)) return 0;
    const double cut = std::trunc(value);
    // Converting a double outside the int range is undefined behaviour, so the range is tested
    // first. 3.9 gives 3, -3.9 gives -3, and 3e9 gives 0.
    if (cut < double(std::numeric_limits<int>::min()) || cut > double(std::numeric_limits<int>::max()))
        return 0;
    return int(cut);
}

// Returns false when the record does not fit its command. The writer may then already hold part of
// a body, so the caller must discard it. A text that is too long does not show in the result; it
// shows in the writer's failed state.
bool writeBody(const PackCmdInVO& record, ByteWriter& out) {
    switch (record.commandType) {
    case PackFileType::ASSIGN_FILE:
        if (const auto* r = as<PackFileCmdIn_1>(record)) {
            out.writeInt32(r->fileId);
            out.writeInt32(r->targetRoomId);
            out.writeBool(r->isAssgin);
            return true;
        }
        return false;
    case PackFileType::ADD_FILE:
        if (const auto* r = as<PackFileCmdIn_2>(record)) {
            out.writeInt32(r->roomId);
            out.writeInt32(r->listId);
            // The count precedes the records because the reader has no other sign of where the
            // list ends. An empty list is valid and writes 0.
            out.writeInt32(int(r->list.size()));
            // One null or mismatched file refuses the whole list, since the count already written
            // would no longer match the records behind it.
            for (const FileVOPtr& file : r->list)
                if (!file || !PackFileUtils::onFilePack(*file, out)) return false;
            return true;
        }
        return false;
    case PackFileType::SYNC_DOC_FILE_STATE:
        if (const auto* r = as<PackFileCmdIn_3>(record)) {
            out.writeInt32(r->fileId);
            out.writeInt8(r->status);
            // These four numbers have 16 bits each on the wire, so a value above 32767 does not
            // fit.
            out.writeInt16(r->totalPageNum);
            out.writeInt16(r->totalFrames);
            out.writeInt16(r->currentPage);
            out.writeInt16(r->currentFrame);
            out.writeFloat(r->currentPosition);
            out.writeInt32(r->userId);
            out.writeUTF(r->slideStr);
            return true;
        }
        return false;
    // Both requests share one record and layout, but their answers do not: see syncMediaFileState
    // and updateMediaFileState.
    case PackFileType::SYNC_MEDIA_FILE_STATE:
    case PackFileType::UPDATE_MEDIA_FILE_STATE:
        if (const auto* r = as<PackFileCmdIn_4>(record)) {
            out.writeInt32(r->fileId);
            out.writeInt8(r->status);
            out.writeFloat(r->seekTime);
            out.writeInt32(r->sequence);
            out.writeInt32(r->userId);
            return true;
        }
        return false;
    case PackFileType::REMOVE_FILE:
        if (const auto* r = as<PackFileCmdIn_5>(record)) {
            out.writeInt32(r->listId);
            out.writeInt32(r->fileId);
            return true;
        }
        return false;
    case PackFileType::FILE_ID_CREATE:
        if (const auto* r = as<PackFileCmdIn_8>(record)) {
            out.writeUTF(r->key);
            return true;
        }
        return false;
    default:
        return true; // GET_FILES and every other number: no body
    }
}

} // namespace

QByteArray FilePacker::pack(const PackCmdInVO& record) {
    ByteWriter body;
    // Tests both ways to fail: a record that does not fit, and a writer that could not take a
    // value. Either gives an empty result, so a partly written body never becomes a frame.
    if (!writeBody(record, body) || body.failed()) {
        Logger::error(
            QStringLiteral("pack"),
            QStringLiteral("FilePacker pack >> commandType %1 cannot be encoded").arg(record.commandType));
        return {};
    }
    FrameFields fields = FrameFields::of(record, body.take());
    // Set after the fields are copied from the record, so whatever magic and protocol type the
    // sender filled in has no effect here, unlike in ChatPacker.
    fields.magic = 8;
    fields.protocolType = PackProtocolType::COMMAND_PROTOCOL;
    return ParseUtils::encode(fields);
}

// Not the mirror of the request: a text with room ids stands between the room id and the flag.
PackFileCmdOt_1 FilePacker::assignFile(ByteReader& in) {
    PackFileCmdOt_1 out;
    out.fileId = in.readInt32();
    out.roomId = in.readInt32();
    out.fileRoomIds = in.readUTF();
    out.isAssgin = in.readBool();
    return out;
}

PackFileCmdOt_2 FilePacker::addFile(ByteReader& in) {
    PackFileCmdOt_2 out;
    // The read has to stay although its value is unused: it moves the reader past four bytes, and
    // without it the list id would be taken from the room id.
    in.readInt32(); // the room id: not passed on
    out.listId = in.readInt32();
    const int count = in.readCount(PackFileUtils::FILE_RECORD_MIN_BYTES);
    // Stops at the first failed record, so a count larger than the body does not keep the loop
    // running on an exhausted reader.
    for (int i = 0; i < count && in.ok(); ++i) {
        FileVOPtr file = PackFileUtils::onFileUnPack(in);
        Logger::log(QStringLiteral("FilePacker addFile file.id=%1 path=%2").arg(file->id).arg(file->pathUrl));
        // A record that was cut short can still be appended here; unpack tests the reader
        // afterwards and then drops the whole list.
        out.files.append(std::move(file));
    }
    return out;
}

PackFileCmdOt_3 FilePacker::syncDocFileState(ByteReader& in) {
    PackFileCmdOt_3 out;
    out.id = in.readInt32();
    out.status = in.readInt8();
    out.totalPageNum = in.readInt16();
    out.totalFrames = in.readInt16();
    out.currentPage = in.readInt16();
    out.currentFrame = in.readInt16();
    // The position is a float on the wire but whole in the result, so 12.75 arrives as 12. It
    // still has to be read as a float to keep the following fields aligned.
    out.currentPosition = truncated(in.readFloat());
    out.openUserId = in.readInt32();
    out.slideStr = in.readUTF();
    return out;
}

PackFileCmdOt_4 FilePacker::syncMediaFileState(ByteReader& in) {
    PackFileCmdOt_4 out;
    out.id = in.readInt32();
    out.status = in.readInt8();
    // Kept with its fraction, unlike a document's position.
    out.seekTime = in.readFloat();
    out.sequence = in.readInt32();
    out.openUserId = in.readInt32();
    return out;
}

PackFileCmdOt_5 FilePacker::removeFile(ByteReader& in) {
    PackFileCmdOt_5 out;
    out.listId = in.readInt32();
    out.fileId = in.readInt32();
    return out;
}

// Starts like syncMediaFileState, but after the sequence come two floats, the maximum before the
// minimum, and no user id. Swapping the two readers would misread the tail.
PackFileCmdOt_7 FilePacker::updateMediaFileState(ByteReader& in) {
    PackFileCmdOt_7 out;
    out.id = in.readInt32();
    out.status = in.readInt8();
    out.seekTime = in.readFloat();
    out.sequence = in.readInt32();
    out.maxTime = in.readFloat();
    out.minTime = in.readFloat();
    return out;
}

// The key sent in the request stands ahead of the new file id, which lets a listener tell which
// request was answered.
PackFileCmdOt_8 FilePacker::fileIdCreate(ByteReader& in) {
    PackFileCmdOt_8 out;
    out.key = in.readUTF();
    out.fileId = in.readInt32();
    return out;
}

void FilePacker::unpack(ByteUnPackData& frame) {
    BytePackBaseUtils::parseBase(frame);
    ByteReader& in = frame.packData;
    // Must precede the use of the base data, which cannot be relied on after a failed header.
    if (in.failed()) return;
    const int code = frame.baseCommandData->code;
    // With a negative code the body is not read, and the error event takes the place of the
    // command's own event.
    if (code < 0) {
        Logger::error(QStringLiteral("error"),
                      QStringLiteral("FilePacker Error code ") + QString::number(code));
        dispatch(PackErrorMessageEvent(PackErrorMessageEvent::PACK_ERROR_MESSAGE, code, frame.appModule,
                                       frame.commandType));
        return;
    }
    // Each body is read whole before its event: a frame that ends early raises nothing.
    switch (frame.commandType) {
    case PackFileType::ASSIGN_FILE: {
        auto out = assignFile(in);
        // The result is moved into the event, so it must not be used after this line; the same
        // holds for the other moved results below.
        if (in.ok()) dispatch(PackFileAssignFileEvent(PackFileAssignFileEvent::ASSIGN_FILE, std::move(out)));
        break;
    }
    case PackFileType::ADD_FILE: {
        auto out = addFile(in);
        // A list with count 0 also raises the event, with no files in it.
        if (in.ok()) dispatch(PackFileAddFileEvent(PackFileAddFileEvent::ADD_FILE, std::move(out)));
        break;
    }
    case PackFileType::SYNC_DOC_FILE_STATE: {
        auto out = syncDocFileState(in);
        if (in.ok())
            dispatch(PackFileSyncFileStateEvent(PackFileSyncFileStateEvent::SYNC_FILE_STATE, std::move(out)));
        break;
    }
    case PackFileType::SYNC_MEDIA_FILE_STATE: {
        auto out = syncMediaFileState(in);
        if (in.ok())
            dispatch(PackFileSyncMediaStateEvent(PackFileSyncMediaStateEvent::SYNC_MEDIA_STATE, out));
        break;
    }
    case PackFileType::REMOVE_FILE: {
        auto out = removeFile(in);
        // Removal and id creation both travel as PackFileEvent with different payloads, so a
        // listener must go by the event's type before reading the data.
        if (in.ok()) dispatch(PackFileEvent(PackFileEvent::REMOVE_FILE, out));
        break;
    }
    case PackFileType::UPDATE_MEDIA_FILE_STATE: {
        auto out = updateMediaFileState(in);
        if (in.ok())
            dispatch(PackFileUpdateMediaStateEvent(PackFileUpdateMediaStateEvent::UPDATE_MEDIA_STATE, out));
        break;
    }
    case PackFileType::FILE_ID_CREATE: {
        auto out = fileIdCreate(in);
        if (in.ok()) dispatch(PackFileEvent(PackFileEvent::CREATE_FILEID, std::move(out)));
        break;
    }
    // Unlisted command numbers end quietly: no event, no log line, and the unread body goes away
    // with the frame.
    default:
        break; // GET_FILES is a request only
    }
}

} // namespace vexa::lib
