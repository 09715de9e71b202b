/*
 * Carries either a change to one participant or, under SEND_EVT, another event wrapped in
 * sendEvent for the registry to take out. The constructor sets only the type, so the raiser fills
 * the fields its type needs before raising. The rest keep their empty, zero or false starts, which
 * a listener cannot tell from values set on purpose.
 */
#pragma once

#include "framework/Event.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A forward declaration is enough to hold a std::shared_ptr<IUser>; a source file that calls
// through user must include the full type.
class IUser;

// A participant's relay wrapper and its change notices. Participants raise only SEND_EVT, on
// themselves; the registry puts the wrapped event on the bus.
class UserEvent final : public fw::EventOf<UserEvent> {
public:
    static inline const QString SEND_EVT = QStringLiteral("com.talvor.user.events.UserEvent.sendEvt");
    static inline const QString JOIN_ROOM = QStringLiteral("com.talvor.user.events.UserEvent.joinRoom");
    static inline const QString LEAVE_ROOM = QStringLiteral("com.talvor.user.events.UserEvent.leaveRoom");
    static inline const QString SEND_VIDEO_ON =
        QStringLiteral("com.talvor.user.events.UserEvent.sendVideoOn");
    static inline const QString SEND_SPEAK_ON =
        QStringLiteral("com.talvor.user.events.UserEvent.sendSpeakOn");
    static inline const QString UPDATE_VIDEO_ON =
        QStringLiteral("com.talvor.user.events.UserEvent.updateVideoOn");
    static inline const QString UPDATE_SPEAK_ON =
        QStringLiteral("com.talvor.user.events.UserEvent.updateSpeakOn");
    static inline const QString UPDATE_VIDEO_AUTH =
        QStringLiteral("com.talvor.user.events.UserEvent.updateVideoAuth");
    static inline const QString UPDATE_SPEAK_AUTH =
        QStringLiteral("com.talvor.user.events.UserEvent.updateSpeakAuth");
    static inline const QString UPDATE_PAINT_AUTH =
        QStringLiteral("com.talvor.user.events.UserEvent.updatePaintAuth");
    static inline const QString UPDATE_CHAT_AUTH =
        QStringLiteral("com.talvor.user.events.UserEvent.updateChatAuth");
    static inline const QString UPDATE_EDIT_USER_AUTH =
        QStringLiteral("com.talvor.user.events.UserEvent.updateEditUserAuth");
    static inline const QString UPDATE_VIDEO_USER =
        QStringLiteral("com.talvor.user.events.UserEvent.updateVideoUser");
    static inline const QString UPDATE_JOIN_ROOM =
        QStringLiteral("com.talvor.user.events.UserEvent.updateJoinRoom");
    static inline const QString UPDATE_LEAVE_ROOM =
        QStringLiteral("com.talvor.user.events.UserEvent.updateLeaveRoom");
    static inline const QString UPDATE_IS_HOST =
        QStringLiteral("com.talvor.user.events.UserEvent.updateIsHost");

    explicit UserEvent(QString type)
        : EventOf(std::move(type)) {}

    std::shared_ptr<IUser> user;
    // Shared, so the inner event lives at least as long as this wrapper or a copy of it; const, so
    // a listener can read it but not alter it through this pointer. Empty unless set, so test it
    // before unwrapping.
    std::shared_ptr<const fw::Event> sendEvent;
    int userId = 0;
    int roomId = 0;
    bool isOn = false;
    int selfRoomId = 0;
    bool isSelf = false;
    bool hasSpeakAuth = false;
};

} // namespace vexa::lib
