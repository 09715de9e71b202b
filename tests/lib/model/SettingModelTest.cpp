/*
 * Checks the voice-setting records, the decoding of the global setting word and the copying of a
 * camera-setting event. The voice tests use a bare model, while the global one takes its model
 * from an injector because it also listens on the bus. Defaults are handed to the model once and
 * then flow into new or reset records; before that, both operations leave a record without values.
 * NaN marks a number that has not been set, so those checks use isnan and not a comparison.
 */
#include "lib/model/SettingModel.h"
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "lib/events/CamSettingEvent.h"
#include "lib/events/SettingModelEvent.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vexa;
using namespace vexa::lib;

namespace {
std::shared_ptr<AudioSettingVO> configured() {
    auto d = std::make_shared<AudioSettingVO>();
    d->volume = 80;
    d->volume2 = 70;
    d->isEchoSuppression = true;
    d->noiseLevel = -20;
    d->quality = 6;
    d->fluent = 0;
    d->videoQuality = 70;
    d->enhancedOptionMode = "fullDuplex";
    return d;
}

// The injector takes the address of the bus, so the bus must stay declared before it. The
// constructor body runs when both exist.
struct BoundSettingModel {
    fw::EventDispatcher bus;
    fw::Injector injector{&bus};
    std::shared_ptr<ISettingModel> model;
    BoundSettingModel() {
        injector.mapSingletonOf<ISettingModel, SettingModel>();
        model = injector.getInstance<ISettingModel>();
    }
};
} // namespace

TEST(SettingModelVoice, KeysNewRecordsAndStorage) {
    SettingModel model;
    // The key is the user id alone, as decimal text. The microphone name has no part in it, and a
    // negative id keeps its sign.
    EXPECT_EQ(model.getKey(5, "Built-in mic"), "5");
    EXPECT_EQ(model.getKey(5, ""), "5");
    EXPECT_EQ(model.getKey(-3, QString()), "-3");

    auto early = model.newAudioSetting(1);
    EXPECT_TRUE(std::isnan(early->volume)) << "no defaults yet: an empty record, not a crash";

    model.initAudioSettingConfig(configured());
    auto made = model.newAudioSetting(5);
    EXPECT_EQ(made->volume, 80);
    EXPECT_TRUE(made->isEchoSuppression);
    EXPECT_EQ(made->noiseLevel, -20);
    EXPECT_EQ(made->quality, 6);
    EXPECT_EQ(made->fluent, 0);
    EXPECT_EQ(made->videoQuality, 70);
    EXPECT_EQ(made->enhancedOptionMode, "fullDuplex");
    // The defaults do hold 70 for volume2, so NaN here means it was left out of the copy and not
    // merely missing from the source.
    EXPECT_TRUE(std::isnan(made->volume2)) << "volume2 is not copied";
    EXPECT_TRUE(made->name.isNull());
    EXPECT_EQ(model.getAudioSetting("5"), nullptr) << "a new record is not stored";

    // Naming another microphone does not change where the record is stored, because the key
    // ignores the name.
    made->name = "USB mic";
    model.addAudioSetting(5, made);
    EXPECT_EQ(model.getAudioSetting("5"), made) << "stored under the user id, whatever the microphone";
    // A second record for the same user takes the place of the first; the two are not merged.
    auto replacement = model.newAudioSetting(5);
    model.addAudioSetting(5, replacement);
    EXPECT_EQ(model.getAudioSetting("5"), replacement);
    EXPECT_EQ(model.getAudioSetting("6"), nullptr);
}

TEST(SettingModelVoice, ResetKeepsModeVolume2AndName) {
    SettingModel model;
    AudioSettingVO record;
    // Without defaults the call returns and leaves the record untouched.
    model.resetAudioSetting(record);
    EXPECT_TRUE(std::isnan(record.volume)) << "no defaults: nothing changes";
    model.initAudioSettingConfig(configured());
    // These values differ from the defaults, so any that reset overwrote would show: volume2 is 3
    // against 70 and the mode "headset" against "fullDuplex". The quality of 1 must turn into 6,
    // which proves that the reset took place.
    record.name = "mic";
    record.volume2 = 3;
    record.enhancedOptionMode = "headset";
    record.quality = 1;
    model.resetAudioSetting(record);
    EXPECT_EQ(record.volume, 80);
    EXPECT_EQ(record.quality, 6);
    EXPECT_EQ(record.videoQuality, 70);
    EXPECT_EQ(record.volume2, 3);
    EXPECT_EQ(record.enhancedOptionMode, "headset");
    EXPECT_EQ(record.name, "mic");
}

TEST(SettingModelVoice, DecodeJsonLeavesVolume2) {
    AudioSettingVO record;
    // The JSON below offers 10 for volume2; the record must still hold 55 afterwards.
    record.volume2 = 55;
    record.decodeJson(QJsonObject{{"name", "mic"},
                                  {"volume", 60},
                                  {"volume2", 10},
                                  {"isEchoSuppression", true},
                                  {"noiseLevel", -10},
                                  {"quality", 8},
                                  {"fluent", 0.5},
                                  {"videoQuality", 90},
                                  {"enhancedOptionMode", "headset"}});
    EXPECT_EQ(record.name, "mic");
    EXPECT_EQ(record.volume, 60);
    EXPECT_EQ(record.volume2, 55);
    EXPECT_TRUE(record.isEchoSuppression);
    EXPECT_EQ(record.noiseLevel, -10);
    EXPECT_EQ(record.quality, 8);
    EXPECT_EQ(record.fluent, 0.5);
    EXPECT_EQ(record.videoQuality, 90);
    EXPECT_EQ(record.enhancedOptionMode, "headset");
    // Encoding gives a null value even for a record that has been filled.
    EXPECT_TRUE(record.encode2Json().isNull());
}

TEST(SettingModelGlobal, DecodesTheWordInPlaceAndAnnounces) {
    BoundSettingModel bound;
    std::vector<std::shared_ptr<GlobalSettingVO>> heard;
    bound.bus.addEventListener(SettingModelEvent::UPDATE, [&](const fw::Event& e) {
        heard.push_back(static_cast<const SettingModelEvent&>(e).value);
    });
    // Fetched before the first update and read after each one, so the model has to change this
    // record in place and must not swap in a new one.
    auto kept = bound.model->globalSetting();

    struct Case {
        int word;
        bool isJoinRoom, isQQ, isChangeRoom, trialAverage, isMF, isTM, isWZ, splitGroupByRoles,
            isVideoTeaching;
    };
    // The flags fit the bits 1, 2, 4 and so on up to 256 in the order they are declared. 80 is 64
    // + 16 and sets isWZ and isMF; 256 + 4 + 1 sets isVideoTeaching, isChangeRoom and isJoinRoom.
    // 511 sets all nine, and 512 lies above them and sets none. The row after 511 also shows that
    // flags whose bits are missing are cleared.
    for (const Case& c : {Case{80, false, false, false, false, true, false, true, false, false},
                          Case{512, false, false, false, false, false, false, false, false, false},
                          Case{511, true, true, true, true, true, true, true, true, true},
                          Case{256 + 4 + 1, true, false, true, false, false, false, false, false, true},
                          Case{0, false, false, false, false, false, false, false, false, false}}) {
        bound.model->updateGlobalSetting(c.word);
        const GlobalSettingVO& g = *kept;
        EXPECT_EQ(g.isJoinRoom, c.isJoinRoom) << c.word;
        EXPECT_EQ(g.isQQ, c.isQQ) << c.word;
        EXPECT_EQ(g.isChangeRoom, c.isChangeRoom) << c.word;
        EXPECT_EQ(g.trialAverage, c.trialAverage) << c.word;
        EXPECT_EQ(g.isMF, c.isMF) << c.word;
        EXPECT_EQ(g.isTM, c.isTM) << c.word;
        EXPECT_EQ(g.isWZ, c.isWZ) << c.word;
        EXPECT_EQ(g.splitGroupByRoles, c.splitGroupByRoles) << c.word;
        EXPECT_EQ(g.isVideoTeaching, c.isVideoTeaching) << c.word;
        EXPECT_FALSE(g.isYY || g.isSP || g.isHT || g.switchIsName) << "never set";
        EXPECT_EQ(g.voiceState + g.videoState + g.paintState, 0);
    }
    // One event for each of the five words, including those that leave every flag false.
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard.front(), kept) << "the event carries the model's own record";
    auto copy = SettingModelEvent(SettingModelEvent::UPDATE, kept).clone();
    EXPECT_EQ(copy->type(), "com.talvor.events.model.SettingModelEvent.update");
    // The clone shares the record through its pointer, so a later update is visible through the
    // copy as well.
    EXPECT_EQ(static_cast<SettingModelEvent&>(*copy).value, kept);
}

TEST(SettingModelEvents, CamSettingCopyKeepsEveryField) {
    CamSettingEvent event(CamSettingEvent::CHANGE, "cam.mode", {{"width", 320}, {"height", 240}});
    auto copy = event.clone();
    // Read through the derived type, which shows that clone copied the whole event and not just
    // its base part.
    const auto& c = static_cast<const CamSettingEvent&>(*copy);
    EXPECT_EQ(c.type(), "cam.change");
    EXPECT_EQ(c.property, "cam.mode");
    EXPECT_EQ(c.value.value("height").toInt(), 240);
}
