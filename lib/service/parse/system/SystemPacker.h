#pragma once

#include "framework/Injector.h"
#include "lib/model/vo/AudioSettingVO.h"
#include "lib/service/parse/IPacker.h"
#include "lib/service/parse/system/PackSystemOut_7.h"

namespace vexa::lib {

class ByteWriter;

// The system module's codec (module 7): the setting word, countdown, votes, random pick, navigation
// tab, video live and screen share, pointer, voice settings, rights switches and session phase.
// It keeps nothing between calls, so the router may hand each frame to a new one.
class SystemPacker final : public fw::Actor, public IPacker {
public:
    // Magic and protocol type come from the record. A command without a layout gets an empty body;
    // a record of another class than its command's, or a voice setting without its record, is
    // refused (empty result).
    QByteArray pack(const PackCmdInVO& record) override;
    void unpack(ByteUnPackData& frame) override;

    // A command-7 body at the reader's position.
    static PackSystemOut_7 randomSelect(ByteReader& in);

private:
    // The voice-setting block with its user id, raised as PackSystemGetVoiceSettingEvent.
    void readAudioSetting(ByteReader& in);
    // The voice-setting block without its user id.
    static void writeAudioSetting(ByteWriter& out, const AudioSettingVO& vo);
};

} // namespace vexa::lib
