/*
 * Turns system command records into frames and incoming frames into events. On the way out, pack
 * has writeBody choose a layout by command number, then wraps the finished body with the record's
 * header fields. On the way in, unpack parses the base header first, stops on a negative result
 * code, and otherwise reads the body in wire order. Where a body carries fields for an event, that
 * event is raised only after the reader reports that the reads succeeded. Writer and reader share
 * no layout table, so a changed field has to be changed on both sides by hand.
 */
#include "lib/service/parse/system/SystemPacker.h"
#include "lib/events/packer/system/PackSystemCountDownEvent.h"
#include "lib/events/packer/system/PackSystemEvent.h"
#include "lib/events/packer/system/PackSystemGetVoiceSettingEvent.h"
#include "lib/events/packer/system/PackSystemSyncMouseFollowEvent.h"
#include "lib/events/packer/system/PackSystemSyncSettingEvent.h"
#include "lib/events/packer/system/PackSystemVoteEndEvent.h"
#include "lib/events/packer/system/PackSystemVoteOpenEvent.h"
#include "lib/events/packer/system/PackSystemVoteStartEvent.h"
#include "lib/events/packer/system/PackSystemVoteStopEvent.h"
#include "lib/model/vo/UserVO.h"
#include "lib/service/parse/BytePackBaseUtils.h"
#include "lib/service/parse/ByteWriter.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/parse/system/PackSystemCmd_1.h"
#include "lib/service/parse/system/PackSystemCmd_10.h"
#include "lib/service/parse/system/PackSystemCmd_11.h"
#include "lib/service/parse/system/PackSystemCmd_13.h"
#include "lib/service/parse/system/PackSystemCmd_14.h"
#include "lib/service/parse/system/PackSystemCmd_15.h"
#include "lib/service/parse/system/PackSystemCmd_16.h"
#include "lib/service/parse/system/PackSystemCmd_22.h"
#include "lib/service/parse/system/PackSystemCmd_3.h"
#include "lib/service/parse/system/PackSystemCmd_4.h"
#include "lib/service/parse/system/PackSystemCmd_5.h"
#include "lib/service/parse/system/PackSystemCmd_7.h"
#include "lib/service/parse/system/PackSystemCmd_9.h"
#include "lib/service/parse/system/PackSystemOut_10.h"
#include "lib/service/parse/system/PackSystemOut_11.h"
#include "lib/service/parse/system/PackSystemOut_16.h"
#include "lib/service/parse/system/PackSystemOut_22.h"
#include "lib/service/parse/system/PackSystemOut_4.h"
#include "lib/service/parse/system/PackSystemOut_5.h"
#include "lib/service/parse/system/PackSystemOut_9.h"
#include "lib/service/parse/system/PackSystemType.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

namespace {

// The pointer form of dynamic_cast gives null when the record is of another class, where the
// reference form would throw. The callers rely on that null to refuse the record.
template <class R>
const R* as(const PackCmdInVO& record) {
    return dynamic_cast<const R*>(&record);
}

// The body of one request; false when the record cannot be written for its command.
bool writeBody(const PackCmdInVO& record, ByteWriter& out,
               void (*writeAudio)(ByteWriter&, const AudioSettingVO&)) {
    using T = PackSystemType;
    // The command number picks the layout, and the record's class is then checked against it. The
    // check comes before the first write of a case, so a refused record leaves the writer
    // untouched.
    switch (record.commandType) {
    case T::SYNC_SETTING:
        if (const auto* r = as<PackSystemCmd_1>(record)) {
            out.writeInt32(r->setting);
            return true;
        }
        return false;
    case T::COUNT_DOWN:
        if (const auto* r = as<PackSystemCmd_3>(record)) {
            // Wire order differs from the order of the record's members: both times go first, then
            // the two one-byte values. The countdown case in unpack reads the same sequence.
            out.writeInt32(r->second);
            out.writeInt32(r->maxSecond);
            out.writeInt8(r->visibleRange);
            out.writeInt8(r->status);
            return true;
        }
        return false;
    case T::START_VOTE:
        if (const auto* r = as<PackSystemCmd_4>(record)) {
            out.writeInt8(r->voteType);
            out.writeInt8(r->size);
            out.writeInt32(r->second);
            out.writeUTF(r->description);
            return true;
        }
        return false;
    case T::VOTE:
        if (const auto* r = as<PackSystemCmd_5>(record)) {
            out.writeInt8(r->result); // one byte: only the low 8 option bits travel
            return true;
        }
        return false;
    case T::RANDOM_SELECT:
        // The id count goes ahead of the ids so that the reader knows where the list ends. With
        // animation 1, no reset and users 5 and 9, the values written are 1, 0, 2, 5, 9. An empty
        // list still writes its count of 0.
        if (const auto* r = as<PackSystemCmd_7>(record)) {
            out.writeInt8(r->animationType);
            out.writeInt8(r->needReset ? 1 : 0);
            out.writeInt32(int(r->userIds.size()));
            for (int id : r->userIds)
                out.writeInt32(id);
            return true;
        }
        return false;
    case T::SYNC_NAVIGATION:
        if (const auto* r = as<PackSystemCmd_9>(record)) {
            out.writeInt8(r->tab);
            return true;
        }
        return false;
    case T::SYNC_VIDEO_LIVE_ON:
        if (const auto* r = as<PackSystemCmd_10>(record)) {
            out.writeUTF(r->liveName);
            out.writeBool(r->isOn);
            return true;
        }
        return false;
    case T::SYNC_SCREEN_SHARE_ON:
        if (const auto* r = as<PackSystemCmd_11>(record)) {
            out.writeUTF(r->screenShareName);
            out.writeBool(r->isOn);
            out.writeInt32(r->screenWidth);
            out.writeInt32(r->screenHeight);
            return true;
        }
        return false;
    case T::GET_VOICE_SETTING:
        if (const auto* r = as<PackSystemCmd_13>(record)) {
            out.writeInt32(r->targetUserId);
            return true;
        }
        return false;
    case T::SET_VOICE_SETTING:
        // A missing voice setting is refused in the same way as a wrong class, since the block is
        // written through the pointer. The record's user id is left out here, unlike in command
        // 15.
        if (const auto* r = as<PackSystemCmd_14>(record); r && r->vo) {
            writeAudio(out, *r->vo);
            return true;
        }
        return false;
    case T::MODIFY_VOICE_SETTING:
        if (const auto* r = as<PackSystemCmd_15>(record); r && r->vo) {
            // The user id leads and the shared block follows, which is the order readAudioSetting
            // expects when command 15 comes back.
            out.writeInt32(r->targetUserId);
            writeAudio(out, *r->vo);
            return true;
        }
        return false;
    case T::CHANGE_ALL_SETTING:
        if (const auto* r = as<PackSystemCmd_16>(record)) {
            out.writeInt8(r->allMember); // as given: only the decoder inverts it
            out.writeInt8(r->audioType);
            out.writeInt8(r->vedioType);
            out.writeInt8(r->paintType);
            return true;
        }
        return false;
    case T::CHANGE_SESSION_MODE:
        if (const auto* r = as<PackSystemCmd_22>(record)) {
            out.writeInt8(r->currentSessionMode);
            return true;
        }
        return false;
    default: // 6, 8, 12, 18, 31, 77 and unknown numbers: header only
        return true;
    }
}

} // namespace

// An empty result means the record was refused. It differs from a header-only command, whose body
// is empty but is still encoded into a frame.
QByteArray SystemPacker::pack(const PackCmdInVO& record) {
    ByteWriter body;
    // writeAudioSetting is a private member, so the free function writeBody cannot name it. Its
    // address is taken here, inside the class, and handed over.
    if (!writeBody(record, body, &SystemPacker::writeAudioSetting)) {
        Logger::error(QStringLiteral("pack"),
                      QStringLiteral("SystemPacker pack >> commandType %1 without the record of its command")
                          .arg(record.commandType));
        return {};
    }
    // writeBody returns true even if a text did not fit, because the writer only remembers the
    // failure. It has to be asked before the body is taken, or a damaged body would be framed.
    if (body.failed()) {
        Logger::error(
            QStringLiteral("pack"),
            QStringLiteral("SystemPacker pack >> commandType %1 refused: a text is longer than 65535 bytes")
                .arg(record.commandType));
        return {};
    }
    FrameFields fields = FrameFields::of(record, body.take());
    return ParseUtils::encode(fields);
}

// Writes the voice block in the order in which readAudioSetting reads it after the user id. Some
// names differ across the two sides: fluent lands in bufferTime, noiseLevel in
// noiseSuppressionLevel and quality in encodeQuality. Four positions are filled with fixed values
// whatever the setting holds, and they must stay in place or the later fields would shift.
void SystemPacker::writeAudioSetting(ByteWriter& out, const AudioSettingVO& vo) {
    out.writeBool(false); // isAllow
    out.writeFloat(vo.volume);
    out.writeInt32(vo.videoQuality);
    out.writeInt8(vo.isEchoSuppression ? 1 : 0);
    out.writeFloat(vo.fluent);
    out.writeInt32(0); // framesPerPacket
    out.writeInt32(vo.noiseLevel);
    out.writeInt32(vo.quality);
    out.writeUTF(QString()); // micros
    out.writeUTF(QStringLiteral("fullDuplex"));
}

// Commands 13 and 15 both end here and raise the same event type, so a listener cannot tell from
// the event which of them brought the setting.
void SystemPacker::readAudioSetting(ByteReader& in) {
    PackSystemOut_13 out;
    out.userId = in.readInt32();
    out.isAllow = in.readBool();
    out.volume = in.readFloat();
    out.videoQuality = in.readInt32();
    out.isEchosuppression = in.readInt8();
    out.bufferTime = in.readFloat();
    out.framesPerPacket = in.readInt32();
    out.noiseSuppressionLevel = in.readInt32();
    out.encodeQuality = in.readInt32();
    out.micros = in.readUTF();
    out.enhancedOptionMode = in.readUTF();
    // One check after the last read covers the whole block. If a read failed, the partly filled
    // record is dropped and no event is raised.
    if (in.ok())
        dispatch(PackSystemGetVoiceSettingEvent(PackSystemGetVoiceSettingEvent::PACK_SYSTEM_GET_VOICE_SETTING,
                                                std::move(out)));
}

// Reads what writeBody writes for command 7. The values 1, 0, 2, 5, 9 give animation type 1, no
// reset and the users 5 and 9. The method does not report a failed read itself, so the caller
// checks the reader before using the result.
PackSystemOut_7 SystemPacker::randomSelect(ByteReader& in) {
    PackSystemOut_7 out;
    out.animationType = in.readInt8();
    // Any byte other than 0 counts as a reset, although the writer only sends 0 or 1.
    out.needReset = in.readInt8() != 0;
    // The argument is the size in bytes of one list entry, here a single 32-bit id.
    const int count = in.readCount(4);
    for (int i = 0; i < count; ++i)
        out.userIds.append(in.readInt32());
    return out;
}

void SystemPacker::unpack(ByteUnPackData& frame) {
    // This has to run before anything else, because the result code, user id and room id used
    // below come from the base header, and the body is read from where the header ends.
    BytePackBaseUtils::parseBase(frame);
    // A reference, not a copy, so the reads below move the frame's own reader.
    ByteReader& in = frame.packData;
    // Leaves before the base data is dereferenced. A frame with an unreadable header raises no
    // event, not even the error message event.
    if (in.failed()) return;
    const ByteBaseCommandData& base = *frame.baseCommandData;
    // A negative code replaces normal handling: the body is not read, and listeners get the code
    // with the module and command it belongs to. Zero and positive codes go on to the switch.
    if (base.code < 0) {
        Logger::error(QStringLiteral("error"), QStringLiteral("Error code ") + QString::number(base.code));
        dispatch(PackErrorMessageEvent(PackErrorMessageEvent::PACK_ERROR_MESSAGE, base.code, frame.appModule,
                                       frame.commandType));
        return;
    }
    using T = PackSystemType;
    switch (frame.commandType) {
    case T::SYNC_SETTING: {
        const int setting = in.readInt32();
        if (in.ok())
            dispatch(
                PackSystemSyncSettingEvent(PackSystemSyncSettingEvent::PACK_SYSTEM_SYNC_SETTING, setting));
        break;
    }
    case T::COUNT_DOWN: {
        PackSystemOut_3 out;
        out.second = in.readInt32();
        out.maxSecond = in.readInt32();
        out.visibelRange = in.readInt8();
        out.status = in.readInt8();
        if (in.ok())
            dispatch(PackSystemCountDownEvent(PackSystemCountDownEvent::PACK_SYSTEM_COUNT_DOWN, out));
        break;
    }
    case T::START_VOTE: {
        PackSystemOut_4 out;
        out.voteType = in.readInt8();
        out.size = in.readInt8();
        out.second = in.readInt32();
        out.description = in.readUTF();
        if (in.ok())
            dispatch(
                PackSystemVoteStartEvent(PackSystemVoteStartEvent::PACK_SYSTEM_VOTE_START, std::move(out)));
        break;
    }
    case T::VOTE: {
        // The incoming form is not the mirror of the request, which is a single answer byte. Here
        // one byte is stepped over and two 32-bit numbers follow; without the skip both would be
        // read one byte too early.
        in.skip(1);
        PackSystemOut_5 out;
        out.voteNowNum = in.readInt32();
        out.time = in.readInt32();
        // The running count uses the vote start event class under a type of its own, with a
        // different payload from command 4. Listeners have to go by the type before they read the
        // payload.
        if (in.ok())
            dispatch(PackSystemVoteStartEvent(PackSystemVoteStartEvent::PACK_SYSTEM_VOTE_JIAJIA, out));
        break;
    }
    case T::END_VOTE: {
        PackSystemOut_6 out;
        out.size = in.readInt8();
        // Seven bytes is the smallest entry: 4 for the user id, 2 for the length of an empty name
        // and 1 for the answer. This count drives the loop, while the size byte read before it is
        // only passed on.
        const int count = in.readCount(4 + 2 + 1);
        // The reader is checked on each turn, so the loop ends at the first failed entry. That
        // entry may already be in the list, but the check after the loop then drops the whole
        // result.
        for (int i = 0; i < count && in.ok(); ++i) {
            PackSystemVoteResult entry;
            entry.userId = in.readInt32();
            // The name is stored as shownName returns it, so listeners do not receive the raw wire
            // text.
            entry.userName = UserVO::shownName(in.readUTF());
            entry.result = in.readInt8();
            out.result2.append(std::move(entry));
        }
        if (in.ok())
            dispatch(PackSystemVoteEndEvent(PackSystemVoteEndEvent::PACK_SYSTEM_VOTE_END, std::move(out)));
        break;
    }
    case T::RANDOM_SELECT: {
        PackSystemOut_7 out = randomSelect(in);
        if (in.ok()) dispatch(PackSystemEvent(PackSystemEvent::RANDOM_SELECT, std::move(out)));
        break;
    }
    // No body is read for this command, so there is no reader state to check before the event.
    case T::RANDOM_START:
        dispatch(PackSystemEvent(PackSystemEvent::RANDOM_START));
        break;
    case T::SYNC_MUSIC: // read and dropped: nothing in this client plays background music
        in.readInt32();
        in.readInt8();
        in.readInt8();
        break;
    case T::SYNC_NAVIGATION: {
        PackSystemOut_9 out;
        out.focusNavigationTab = in.readInt8();
        // The sender is taken from the base header, as the body holds just the tab byte.
        out.sendUserID = base.userId;
        if (in.ok()) dispatch(PackSystemEvent(PackSystemEvent::SYNC_NAV_TAB, out));
        break;
    }
    case T::SYNC_VIDEO_LIVE_ON: {
        PackSystemOut_10 out;
        out.roomId = base.roomId;
        out.liveName = in.readUTF();
        out.isOn = in.readBool();
        if (in.ok()) dispatch(PackSystemEvent(PackSystemEvent::SYNC_VIDEO_LIVE_ON, std::move(out)));
        break;
    }
    case T::SYNC_SCREEN_SHARE_ON: {
        PackSystemOut_11 out;
        out.roomId = base.roomId;
        out.streamName = in.readUTF();
        out.isOn = in.readBool();
        out.screenWidth = in.readInt32();
        out.screenHeight = in.readInt32();
        if (in.ok()) dispatch(PackSystemEvent(PackSystemEvent::SYNC_SCREEN_SHARE_ON, std::move(out)));
        break;
    }
    case T::SYNC_FOLLOW: {
        PackSystemOut_12 out;
        out.status = in.readInt8();
        out.x = in.readFloat();
        out.y = in.readFloat();
        if (in.ok())
            dispatch(PackSystemSyncMouseFollowEvent(
                PackSystemSyncMouseFollowEvent::PACK_SYSTEM_SYNC_MOUSE_FOLLOW, out));
        break;
    }
    case T::GET_VOICE_SETTING:
    case T::MODIFY_VOICE_SETTING:
        readAudioSetting(in);
        break;
    case T::CHANGE_ALL_SETTING: {
        PackSystemOut_16 out;
        // The byte is inverted here: 0 gives true and 1 gives false. Code that passes a received
        // value back into a command 16 record has to turn it round again, because the writer sends
        // its number unchanged.
        out.allMember = in.readInt8() == 0;
        out.audioType = in.readInt8();
        out.vedioType = in.readInt8();
        out.paintType = in.readInt8();
        if (in.ok()) dispatch(PackSystemEvent(PackSystemEvent::CHANGE_ALL_SETTING, out));
        break;
    }
    // Like the opening of the vote panel below, this is a bare signal: its arrival is the whole
    // message, and the payload is an empty struct.
    case T::STOP_VOTE:
        dispatch(PackSystemVoteStopEvent(PackSystemVoteStopEvent::PACK_SYSTEM_VOTE_STOP, PackSystemOut_18{}));
        break;
    case T::CHANGE_SESSION_MODE: {
        PackSystemOut_22 out;
        out.currentSessionMode = in.readInt8();
        if (in.ok()) dispatch(PackSystemEvent(PackSystemEvent::CHANGE_SESSION_MODE, out));
        break;
    }
    case T::CLICK_VOTE:
        dispatch(PackSystemVoteOpenEvent(PackSystemVoteOpenEvent::OPEN_VOTE));
        break;
    default: // 14 and unknown numbers: nothing to raise
        break;
    }
}

} // namespace vexa::lib
