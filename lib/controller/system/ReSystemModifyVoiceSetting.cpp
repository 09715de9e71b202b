/*
 * Takes a user's voice setting from the server, bounds its values and stores them in that user's
 * audio record. Every user's record is updated and shown to update2UI, but only the own user's
 * values go on to the microphone, the camera and the running audio stream. The devices are fed
 * from the bounded record, not from the raw reply, so storing has to come first.
 */
#include "lib/controller/system/ReSystemModifyVoiceSetting.h"
#include "lib/constants/MicSettingConst.h"
#include "lib/events/NetStreamSettingEvent.h"
#include "lib/events/packer/system/PackSystemGetVoiceSettingEvent.h"
#include "lib/model/ICamModel.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IMicMode.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/AudioSettingVO.h"
#include "lib/utils/Logger.h"
#include "lib/utils/StreamUtil.h"

#include <cmath>

namespace vexa::lib {

namespace {

// NaN passes through comparisons unpredictably, so it is caught before qBound, as are the
// infinities. With bounds 0 and 100, 130 gives 100, while NaN gives the current value.
double within(double value, double low, double high, double current) {
    if (!std::isfinite(value)) return current;
    return qBound(low, value, high);
}

int within(int value, int low, int high) {
    return qBound(low, value, high);
}

} // namespace

void ReSystemModifyVoiceSetting::resolve() {
    settingModel_ = inject<ISettingModel>();
    userModel_ = inject<IUserModel>();
    micMode_ = inject<IMicMode>();
    camModel_ = inject<ICamModel>();
    meetingModel_ = inject<IMeetingModel>();
}

void ReSystemModifyVoiceSetting::execute() {
    result = event<PackSystemGetVoiceSettingEvent>().obj;
    userId = result.userId;
    auto settings = settingModel_;
    auto record = settings->getAudioSetting(settings->getKey(userId, QString()));
    // A new record also supplies the fallback values for a volume or buffer time that is not
    // finite.
    if (!record) record = settings->newAudioSetting(userId);

    record->volume = within(result.volume, 0, MicSettingConst::MAX_VOLUME, record->volume);
    record->isEchoSuppression = result.isEchosuppression != 0;
    record->fluent = within(result.bufferTime, 0, MicSettingConst::MAX_FLUENT, record->fluent);
    // The scale runs downwards: MAX_NOISE is the lower bound and 0 the upper, so MAX_NOISE must
    // not be positive.
    record->noiseLevel = within(result.noiseSuppressionLevel, MicSettingConst::MAX_NOISE, 0);
    record->enhancedOptionMode = result.enhancedOptionMode;
    record->quality = within(result.encodeQuality, 0, MicSettingConst::MAX_QUALITY);
    record->videoQuality = within(result.videoQuality, 0, 100);
    settings->addAudioSetting(userId, record);
    // Called before the own-user check, so an override sees changes to other users too.
    update2UI(*record);

    const IUserPtr self = userModel_->userself();
    if (!self || self->userId() != userId) return;
    auto mic = micMode_;
    mic->micSetting(MicSettingConst::VOLUME, record->volume);
    mic->micSetting(MicSettingConst::NOISE, record->noiseLevel);
    mic->micSetting(MicSettingConst::ECHO, record->isEchoSuppression);
    mic->micSetting(MicSettingConst::QUALITY, record->quality);

    Logger::log_fc(QStringLiteral("video"),
                   QStringLiteral("调视频 videoQuality=") + QString::number(record->videoQuality));
    camModel_->setQuality(record->videoQuality);

    Logger::log_fc(QStringLiteral("audio"),
                   QStringLiteral("调语音 bufferTime=") + QString::number(record->fluent));
    // The stream id is built from the meeting's data, so without a meeting only this last step is
    // skipped; the record and devices are already updated.
    if (const MeetingVOPtr meeting = meetingModel_->meetingVO()) {
        const QString streamId =
            StreamUtil::getStreamId(meeting->meetingStartTime, meeting->meetingId, userId,
                                    QStringLiteral("audio"), QStringLiteral("1"), meeting->orgId);
        dispatch(NetStreamSettingEvent(NetStreamSettingEvent::CHANGE, streamId,
                                       QStringLiteral("ns.bufferTime"), QString::number(record->fluent)));
    }
}

} // namespace vexa::lib
