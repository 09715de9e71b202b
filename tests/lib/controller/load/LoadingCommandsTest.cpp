/*
 * Runs the completion and failure commands of asset loading through a real event bus, injector and
 * resource model, and checks what reaches the smiley tables, the chat notice and the alerts. The
 * fixture clears the static state, binds the commands and starts the resource model. A test then
 * queues a batch, waits until the queue is empty and reads the counters kept by the fixture's
 * listeners. The alert test skips the loader and dispatches the error event by hand.
 */
#include "framework/CommandMap.h"
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "lib/constants/AlertConstants.h"
#include "lib/controller/load/LoadingCompleteCommand.h"
#include "lib/controller/load/LoadingErrorCommand.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/LoadEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/ResModel.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/DomainClass.h"
#include "lib/utils/SmileyDataHelper.h"
#include "platform/loader/AssetLocator.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace vexa;
using namespace vexa::lib;

namespace {

// Keeps the record in a public field, so a test can change the language in place after the
// injector has been given the model.
class FixedMeeting : public IMeetingModel {
public:
    void setMeetingVO(MeetingVOPtr meeting) override { vo = std::move(meeting); }
    MeetingVOPtr meetingVO() const override { return vo; }
    MeetingVOPtr vo = std::make_shared<MeetingVO>();
};

// The two load commands bound as the composition root binds them, over the shipped assets.
class LoadCommands : public testing::Test {
protected:
    void SetUp() override {
        // The asset directory, the smiley tables, the packs and the address maps are static and
        // outlive a test, so they are put into a known state before anything is bound.
        platform::AssetLocator::setAssetsDirOverride({});
        SmileyDataHelper::resetForTest();
        DomainClass::clearPacks();
        // Two languages share one list. "jp" is left out, and the test of a language without a
        // list relies on that.
        ClientConfig::smielyUrls = {{"cn", "assets/smiley.xml?ver=6.29"},
                                    {"en", "assets/smiley.xml?ver=6.29"}};
        ClientConfig::magicUrls = {{"cn", "assets/magicSmiley.xml?ver=6.29"},
                                   {"en", "assets/magicSmiley.xml?ver=6.29"}};
        injector.mapValue<IMeetingModel>(meeting);
        injector.mapSingletonOf<IResModel, ResModel>();
        commands.mapEvent<LoadingCompleteCommand, LoadEvent>(LoadEvent::COMPLETE);
        commands.mapEvent<LoadingErrorCommand, LoadEvent>(LoadEvent::ERROR);
        bus.addEventListener(ChatInputPanelEvent::INIT_SMILE_XML,
                             [this](const fw::Event&) { ++smileNotices; });
        bus.addEventListener(AlertEvent::OPEN, [this](const fw::Event& e) {
            alerts.append(static_cast<const AlertEvent&>(e).vo);
        });
        bus.addEventListener(FileLoadEvent::CANCEL_LOADING, [this](const fw::Event&) { ++cancels; });
        res = injector.getInstance<IResModel>();
        res->setMode(ResModel::AIR_MODE);
        res->init();
    }
    void TearDown() override {
        SmileyDataHelper::resetForTest();
        DomainClass::clearPacks();
        ClientConfig::smielyUrls.clear();
        ClientConfig::magicUrls.clear();
    }
    // Addresses are looked up when this runs, so a change of language or of the address maps has
    // to come before the call.
    void startUpBatch() {
        res->addLoad({ClientConfig::getUrl(ClientConfig::smielyUrls, meeting->vo->language),
                      ClientConfig::getUrl(ClientConfig::magicUrls, meeting->vo->language),
                      "assets/swf/music.swf"},
                     ResModel::RES_INIT);
        // queuedCount is read from the concrete class, hence the cast. qWaitFor keeps the Qt event
        // loop running while it waits. A failed ASSERT here leaves only this helper, and the test
        // body goes on.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return std::static_pointer_cast<ResModel>(res)->queuedCount() == 0; }));
    }

    // Declaration order matters: the injector and the command map are built from the bus, so it
    // has to exist first.
    fw::EventDispatcher bus;
    fw::Injector injector{&bus};
    fw::CommandMap commands{bus, injector};
    std::shared_ptr<FixedMeeting> meeting = std::make_shared<FixedMeeting>();
    std::shared_ptr<IResModel> res;
    int smileNotices = 0;
    int cancels = 0;
    QList<AlertVOPtr> alerts;
};

} // namespace

TEST_F(LoadCommands, TheStartUpBatchFillsTheSmileyTablesAndTellsTheChat) {
    startUpBatch();
    EXPECT_EQ(smileNotices, 1);
    ASSERT_TRUE(SmileyDataHelper::smileyConfig);
    // Both sizes come from the shipped lists, so adding or removing an entry there means changing
    // the number here.
    EXPECT_EQ(SmileyDataHelper::smileyConfig->size(), 133);
    EXPECT_EQ(SmileyDataHelper::magicSmileyConfig->size(), 27);
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(LoadCommands, OtherBatchesLeaveTheTablesAlone) {
    // These are the same two smiley documents as in the start-up batch. Only the batch type
    // differs, so the type decides whether the tables are built.
    res->addLoad({"assets/smiley.xml?ver=6.29", "assets/magicSmiley.xml?ver=6.29"}, ResModel::RES_XML);
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::static_pointer_cast<ResModel>(res)->queuedCount() == 0; }));
    EXPECT_EQ(smileNotices, 0);
    EXPECT_FALSE(SmileyDataHelper::smileyConfig);
}

TEST_F(LoadCommands, ALanguageWithoutAListSkipsTheSmileysWithALogLine) {
    test::LogCapture log;
    meeting->vo->language = "jp";
    startUpBatch();
    EXPECT_EQ(smileNotices, 0);
    EXPECT_FALSE(SmileyDataHelper::smileyConfig);
    EXPECT_GE(log.indexOf("no smiley list for language \"jp\""), 0);
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(LoadCommands, AFailedDocumentShowsTheNotFoundAlertAndOtherFailuresStaySilent) {
    struct Case {
        QString type;
        bool alert;
    };
    for (const Case& c :
         {Case{ResModel::RES_PPT, true}, Case{ResModel::RES_MC, true}, Case{ResModel::RES_BITMAP, true},
          Case{ResModel::RES_INIT, false}, Case{ResModel::RES_CLIENT_CONFIG, false},
          Case{ResModel::RES_XML, false}, Case{ResModel::RES_OFFICE, false}}) {
        // Emptied each round, so the size below speaks of this failure type alone.
        alerts.clear();
        bus.dispatchEvent(LoadEvent(LoadEvent::ERROR, c.type, {QVariantList{"x"}}));
        ASSERT_EQ(alerts.size(), c.alert ? 1 : 0) << c.type.toStdString();
        if (!c.alert) continue;
        const AlertVO& vo = *alerts.first();
        EXPECT_EQ(vo.type, AlertConstants::GENERAL);
        EXPECT_FALSE(vo.closeIsShow);
        EXPECT_TRUE(vo.title.isEmpty());
        ASSERT_EQ(vo.typeArr.size(), 1);
        EXPECT_EQ(vo.typeArr.first().type(), AlertConstants::BUTTON_CONFIRM);
        // Calling the callback stands for pressing confirm. The cancel counter is not reset
        // between rounds, so the three alerting types add up to 3.
        vo.typeArr.first().callBack()();
    }
    EXPECT_EQ(cancels, 3) << "the confirm button cancels the pending load";
}

TEST_F(LoadCommands, AFailedStartUpBatchShowsNoAlertAndBuildsNothing) {
    // Only the smiley list is redirected. The magic list and the music keep their addresses, and
    // still no notice may be sent.
    ClientConfig::smielyUrls = {{"cn", "assets/nothing.xml"}};
    startUpBatch();
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_EQ(smileNotices, 0);
}
