/*
 * Checks how the chat, magic smiley, balloon and room-change commands react to the meeting's
 * setting word, our own role and our chat right. Each case signs one user in, applies the setting
 * word, then runs the four commands in a fixed order while a recorder listens. heard() turns the
 * events into words, and the whole list is compared, so a missing event is as much a result as one
 * that says false.
 */
#include "lib/constants/UserRoleType.h"
#include "lib/controller/session/SettingBalloonCommand.h"
#include "lib/controller/session/SettingCanChatCommand.h"
#include "lib/controller/session/SettingChangeRoomCommand.h"
#include "lib/controller/session/SettingMagicSmileyCommand.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/events/ChatToolBarViewEvent.h"
#include "lib/events/ChatViewEvent.h"
#include "lib/events/TopStatusContainerEvent.h"
#include "lib/events/packer/user/PackUserToServerSynAuthEvent.h"
#include "lib/model/vo/GlobalSettingVO.h"
#include "support/JoinRoadContext.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;

namespace {

struct SwitchCase {
    const char* name;
    int role;
    // Becomes bit 4 of our own rights. It is independent of the setting word, where 4 stands for
    // room change.
    bool chatRight;
    // The values are bits and are added up: 64 + 16 opens the chat and allows smileys but leaves
    // room change off.
    int settingWord; // 64 chat open, 16 magic smileys, 4 room change
    QStringList expected;
    // GoogleTest finds this function by argument lookup and prints the case's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};

// The events of the four switches, in order, written as short words.
QStringList heard(const test::EventRecorder& r) {
    const auto b = [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); };
    QStringList out;
    for (const auto& e : r.events) {
        // One class carries three of the recorded types, so the type decides which field is read:
        // the two switches use value, and the remaining one, the button update, uses btnId.
        if (const auto* t = dynamic_cast<const ChatToolBarViewEvent*>(e.get())) {
            if (t->type() == ChatToolBarViewEvent::NEED_ENABLED_CHAT)
                out << QStringLiteral("chat:%1").arg(b(t->value.toBool()));
            else if (t->type() == ChatToolBarViewEvent::NEED_ENABLED_MAGIC)
                out << QStringLiteral("magic:%1").arg(b(t->value.toBool()));
            else
                out << QStringLiteral("btn:%1").arg(t->btnId);
        } else if (e->type() == ChatViewEvent::INPUT_ENABLED) {
            out << QStringLiteral("enabled");
        } else if (e->type() == ChatViewEvent::INPUT_DIS_ENABLED) {
            out << QStringLiteral("disabled");
        } else if (const auto* c = dynamic_cast<const ChatInputPanelEvent*>(e.get())) {
            out << QStringLiteral("type:%1").arg(c->chatType);
        } else if (const auto* s = dynamic_cast<const PackUserToServerSynAuthEvent*>(e.get())) {
            // Right, state, user and forward type: "syn:4/1/56/2" reports right 4 as on for user
            // 56 with forward type 2.
            out << QStringLiteral("syn:%1/%2/%3/%4")
                       .arg(s->auth)
                       .arg(s->isOn)
                       .arg(s->userId)
                       .arg(s->forwardType);
        } else if (const auto* g = dynamic_cast<const TopStatusContainerEvent*>(e.get())) {
            out << QStringLiteral("room:%1").arg(b(g->changeRoomAuth));
        }
    }
    return out;
}

class FeatureSwitches : public testing::TestWithParam<SwitchCase> {};

// Role, right and setting word are in place before the recorder exists, so nothing raised while
// preparing them can get into the list. The order of the four calls is part of the expectation,
// since the words are compared in sequence.
TEST_P(FeatureSwitches, FollowTheMeetingsSwitchesTheOwnRoleAndChatRight) {
    const auto& c = GetParam();
    test::JoinRoadContext ctx;
    auto self = ctx.signIn(56, c.role, 1);
    self->uservo()->auth = c.chatRight ? 4 : 0;
    ctx.settings()->updateGlobalSetting(c.settingWord);
    test::EventRecorder r(ctx.bus,
                          {ChatToolBarViewEvent::NEED_ENABLED_CHAT, ChatToolBarViewEvent::NEED_ENABLED_MAGIC,
                           ChatToolBarViewEvent::BIAO_ZHU_UPDATA_BTN, ChatViewEvent::INPUT_ENABLED,
                           ChatViewEvent::INPUT_DIS_ENABLED, ChatInputPanelEvent::UPDATA_CHAT_TYPE,
                           PackUserToServerSynAuthEvent::TO_SERVER_SYN_AUTH,
                           TopStatusContainerEvent::UPDATE_GROUP_BTN});
    ctx.commands.execute<SettingCanChatCommand>();
    ctx.commands.execute<SettingMagicSmileyCommand>();
    ctx.commands.execute<SettingBalloonCommand>();
    ctx.commands.execute<SettingChangeRoomCommand>();
    EXPECT_EQ(heard(r), c.expected) << c.name;
}

// For a member or guest, smileys need three things at once: the chat open, the chat right and bit
// 16. With 64 + 16 + 4 but no right the result is "magic:false", and so it is with the right and
// 16 while the chat is closed. The state in "syn" follows the meeting's switch and not the right,
// which is why a member without the right still reports 4/1. Teachers and tech support get smileys
// and room change even with the word 0, and with the chat closed they receive no chat events.
INSTANTIATE_TEST_SUITE_P(
    All, FeatureSwitches,
    testing::Values(
        SwitchCase{"chat open, member with the right, magic allowed",
                   UserRoleType::MEMBER,
                   true,
                   64 + 16,
                   {"chat:true", "enabled", "type:0", "btn:0", "syn:4/1/56/2", "magic:true", "room:false"}},
        SwitchCase{"chat open, member with the right, no magic",
                   UserRoleType::MEMBER,
                   true,
                   64,
                   {"chat:true", "enabled", "type:0", "btn:0", "syn:4/1/56/2", "magic:false", "room:false"}},
        SwitchCase{"chat open, member without the right",
                   UserRoleType::MEMBER,
                   false,
                   64 + 16 + 4,
                   {"chat:false", "disabled", "type:4", "btn:4", "syn:4/1/56/2", "magic:false", "room:true"}},
        SwitchCase{
            "chat closed, member with the right",
            UserRoleType::VIP_GUEST,
            true,
            16,
            {"chat:false", "disabled", "type:4", "btn:4", "syn:4/0/56/2", "magic:false", "room:false"}},
        SwitchCase{"chat closed, teacher", UserRoleType::TEACHER, false, 0, {"magic:true", "room:true"}},
        SwitchCase{
            "chat closed, tech support", UserRoleType::TECH_SUPPORT, true, 0, {"magic:true", "room:true"}},
        SwitchCase{"chat open, teacher without the right",
                   UserRoleType::TEACHER,
                   false,
                   64,
                   {"chat:false", "disabled", "type:4", "btn:4", "magic:true", "room:true"}},
        SwitchCase{"trial never reports its chat state",
                   UserRoleType::TRIAL,
                   true,
                   64 + 16,
                   {"chat:true", "enabled", "type:0", "btn:0", "magic:true", "room:false"}},
        SwitchCase{"embed guest, chat closed",
                   UserRoleType::EMBED_GUEST,
                   true,
                   16 + 4,
                   {"chat:false", "disabled", "type:4", "btn:4", "magic:false", "room:true"}}));

} // namespace
