/*
 * Runs the menu-button and keyboard commands of the mobile room through the event bus. The fixture
 * maps the commands by hand, binds a fake keyboard and a root object it owns itself, and signs in
 * user 56 as a member of room 1. Each test dispatches an event as the view would and then reads
 * the outcome from the frames on the recording socket, the own user record, the UI model, the
 * follow-up events or the root's vertical position.
 */
#include "app/Mobile.h"
#include "app/controller/menu/MenuHandsUpBtnClick.h"
#include "app/controller/menu/MenuSoundBtnClick.h"
#include "app/controller/menu/MenuTabBtnClick.h"
#include "app/controller/menu/MenuTeacherCamBtnClick.h"
#include "app/controller/room/KeyBoardCommand.h"
#include "app/controller/room/SoftKeyboardOpenOrClose.h"
#include "app/model/UIModel.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/MenuViewEvent.h"
#include "lib/events/RootEvent.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/UserEvent.h"
#include "lib/events/VideoViewEvent.h"
#include "lib/events/http/HttpUserGetPhotoEvent.h"
#include "lib/utils/KeyboardType.h"
#include "platform/input/ISoftKeyboard.h"
#include "support/JoinRoadContext.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::RecordingSocket;

namespace {

// Lets a test choose the height that the soft-keyboard command shifts the root by, and counts
// focus clearings instead of acting on a real keyboard.
class FakeSoftKeyboard final : public platform::ISoftKeyboard {
public:
    double height() const override { return keyboardHeight; }
    void clearFocus() override { ++focusCleared; }
    double keyboardHeight = 0;
    int focusCleared = 0;
};

class RoomCommands : public testing::Test {
protected:
    void SetUp() override {
        ctx.injector.mapSingletonOf<app::IUIModel, app::UIModel>();
        ctx.injector.mapValue<platform::ISoftKeyboard>(keyboard);
        // The empty deleter is needed because root is a member of the fixture: a default one would
        // call delete on an object that was not created with new.
        ctx.injector.mapValue(std::shared_ptr<app::Mobile>(&root, [](app::Mobile*) {}));
        ctx.bindLibrarySenders();
        ctx.commands.mapEvent<app::MenuSoundBtnClick, MenuViewEvent>(MenuViewEvent::SOUNDBTN_CLICK);
        ctx.commands.mapEvent<app::MenuHandsUpBtnClick, MenuViewEvent>(MenuViewEvent::HANDERUPBTN_CLICK);
        for (const QString& t : {MenuViewEvent::DOCUMENT_BTN_CLICK, MenuViewEvent::MOVIE_BTN_CLICK,
                                 MenuViewEvent::BLACKBORD_CLICK})
            ctx.commands.mapEvent<app::MenuTabBtnClick, MenuViewEvent>(t);
        // Mapped without an event class, unlike the others, so a plain fw::Event of this type also
        // runs the command; the camera test depends on that.
        ctx.commands.mapEvent<app::MenuTeacherCamBtnClick>(MenuViewEvent::TEACHER_CAM_CLICK);
        ctx.commands.mapEvent<app::KeyBoardCommand, RootEvent>(RootEvent::KEYBOARD_UP);
        ctx.commands.mapEvent<app::SoftKeyboardOpenOrClose, RootEvent>(RootEvent::SOFTKEYBOARD);
        ctx.signIn(56, UserRoleType::MEMBER, 1);
    }
    std::shared_ptr<app::IUIModel> ui() { return ctx.injector.getInstance<app::IUIModel>(); }

    test::JoinRoadContext ctx;
    std::shared_ptr<FakeSoftKeyboard> keyboard = std::make_shared<FakeSoftKeyboard>();
    app::Mobile root{nullptr};
};

TEST_F(RoomCommands, TheMicrophoneSendsTheSpeakRequestSetsTheOwnFlagAndOpensTheOwnAudio) {
    test::LogCapture log;
    test::EventRecorder heard(ctx.bus,
                              {UserEvent::UPDATE_SPEAK_ON, UserAudioEvent::OPEN, UserAudioEvent::CLOSE});
    MenuViewEvent on(MenuViewEvent::SOUNDBTN_CLICK);
    on.isOn = true;
    ctx.bus.dispatchEvent(on);
    // An ASSERT, since frames[0] is read next and would not exist if nothing had been sent.
    ASSERT_EQ(ctx.socket->kinds(), QStringList{"6/6"});
    EXPECT_EQ(RecordingSocket::headerUser(ctx.socket->frames[0]), 56);
    EXPECT_TRUE(ctx.users()->userself()->uservo()->isSpeakOn);
    // The order is part of the check: the speak flag is announced before the own audio is opened.
    EXPECT_EQ(heard.types(), (QStringList{UserEvent::UPDATE_SPEAK_ON, UserAudioEvent::OPEN}));
    EXPECT_EQ(heard.last<UserAudioEvent>(UserAudioEvent::OPEN)->userId, 56);
    EXPECT_GE(log.indexOf(QStringLiteral("MenuSoundBtnClick:: 打开麦克风")), 0);

    // isOn is left unset here and the command treats that as switching off. The packet kind is 6/6
    // both ways, so the direction shows only in the user flag and in the audio event.
    ctx.bus.dispatchEvent(MenuViewEvent(MenuViewEvent::SOUNDBTN_CLICK));
    EXPECT_EQ(ctx.socket->kinds(), (QStringList{"6/6", "6/6"}));
    EXPECT_FALSE(ctx.users()->userself()->uservo()->isSpeakOn);
    EXPECT_EQ(heard.types().last(), UserAudioEvent::CLOSE);
    EXPECT_GE(log.indexOf(QStringLiteral("MenuSoundBtnClick:: 关闭麦克风")), 0);
}

TEST_F(RoomCommands, TheRaiseHandSendsTheHandsUpPacketAndLeavesTheButton) {
    MenuViewEvent up(MenuViewEvent::HANDERUPBTN_CLICK);
    up.isHanderUp = true;
    ctx.bus.dispatchEvent(up);
    ASSERT_EQ(ctx.socket->kinds(), QStringList{"6/15"});
    // User 56 and room 1 come from the sign-in; the click event itself carries neither.
    EXPECT_EQ(RecordingSocket::headerUser(ctx.socket->frames[0]), 56);
    EXPECT_EQ(RecordingSocket::headerRoom(ctx.socket->frames[0]), 1);
}

TEST_F(RoomCommands, BackToTabButtonsLeaveTheCameraForTheirTab) {
    test::EventRecorder heard(ctx.bus, {MainViewEvent::CHANGE_VIEWS_VISIBLE});
    const std::pair<QString, int> cases[] = {{MenuViewEvent::DOCUMENT_BTN_CLICK, 0},
                                             {MenuViewEvent::MOVIE_BTN_CLICK, 1},
                                             {MenuViewEvent::BLACKBORD_CLICK, 2}};
    for (const auto& [type, tab] : cases) {
        // Set again in each round because the previous command cleared it. Without this the check
        // for false would pass in later rounds even if the command did nothing.
        ui()->setShowTeacherCamera(true);
        ctx.bus.dispatchEvent(MenuViewEvent(type));
        EXPECT_FALSE(ui()->showTeacherCamera());
        EXPECT_EQ(heard.last<MainViewEvent>(MainViewEvent::CHANGE_VIEWS_VISIBLE)->value.toInt(), tab);
    }
}

TEST_F(RoomCommands, TheTeacherCameraShowsTheOwnRoomsHost) {
    test::EventRecorder heard(ctx.bus, {VideoViewEvent::SHOW_TEACHER, MainViewEvent::SHOW_VIDEO_VIEW,
                                        HttpUserGetPhotoEvent::GET_PHOTO});
    ctx.bus.dispatchEvent(fw::Event(MenuViewEvent::TEACHER_CAM_CLICK)); // any event class
    EXPECT_TRUE(ui()->showTeacherCamera());
    // The mode is switched on before the room is looked up. With room 1 not listed there is no
    // host id, so the flag changes but no view request goes out.
    EXPECT_TRUE(heard.events.empty()) << "the own room is not listed yet";

    // Lists room 1 with host 9. The same click now finds the host, and the three requests that
    // follow all carry the id 9.
    ctx.rooms()->addRoom(test::JoinRoadContext::room(1, 9));
    ctx.bus.dispatchEvent(MenuViewEvent(MenuViewEvent::TEACHER_CAM_CLICK));
    EXPECT_EQ(heard.types(), (QStringList{VideoViewEvent::SHOW_TEACHER, MainViewEvent::SHOW_VIDEO_VIEW,
                                          HttpUserGetPhotoEvent::GET_PHOTO}));
    EXPECT_EQ(heard.last<VideoViewEvent>(VideoViewEvent::SHOW_TEACHER)->value.toInt(), 9);
    EXPECT_EQ(heard.last<MainViewEvent>(MainViewEvent::SHOW_VIDEO_VIEW)->value.toInt(), 9);
    EXPECT_EQ(heard.last<HttpUserGetPhotoEvent>(HttpUserGetPhotoEvent::GET_PHOTO)->userId, 9);
}

TEST_F(RoomCommands, EnterLowersTheKeyboardAndPutsTheApplicationBackOtherKeysOnlyLog) {
    test::LogCapture log;
    keyboard->keyboardHeight = 300;
    ctx.bus.dispatchEvent(RootEvent(RootEvent::SOFTKEYBOARD, true));
    // The root moves up by the full keyboard height: 300 gives y = -300, as y grows downwards.
    EXPECT_EQ(root.y(), -300);
    // None of these keys may touch the position or the focus, so the root is still at -300
    // afterwards.
    for (const QString& key : {KeyboardType::TAB, KeyboardType::ESC, KeyboardType::DELETE})
        ctx.bus.dispatchEvent(RootEvent(RootEvent::KEYBOARD_UP, key));
    EXPECT_EQ(root.y(), -300);
    EXPECT_EQ(keyboard->focusCleared, 0);
    EXPECT_GE(log.indexOf(QStringLiteral("按键:") + KeyboardType::ESC), 0);

    // Enter does both parts: it clears the focus once and brings the root back from -300 to 0.
    ctx.bus.dispatchEvent(RootEvent(RootEvent::KEYBOARD_UP, KeyboardType::ENTER));
    EXPECT_EQ(keyboard->focusCleared, 1);
    EXPECT_EQ(root.y(), 0);
    // Raises the root again so that there is a shift to undo. The text "true" is not the boolean
    // true and counts as closing, which takes y back to 0; without this line the final check would
    // pass on the position Enter left.
    ctx.bus.dispatchEvent(RootEvent(RootEvent::SOFTKEYBOARD, true));
    ctx.bus.dispatchEvent(RootEvent(RootEvent::SOFTKEYBOARD, QStringLiteral("true"))); // anything but true
    EXPECT_EQ(root.y(), 0);
}

} // namespace
