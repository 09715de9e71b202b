#pragma once

#include "framework/Event.h"
#include "lib/model/vo/ChatVO.h"
#include "lib/model/vo/UserVO.h"

#include <QString>

namespace vexa::lib {

// Chat animations: a magic smiley or a balloon message arrived. Nothing in this client plays them.
class AnimationViewEvent final : public fw::EventOf<AnimationViewEvent> {
public:
    static inline const QString PLAY_MAGICSMILEY = QStringLiteral("event.AnimationView.PLAY_MAGICSMILEY");
    static inline const QString SHOW_CHAT_BALL = QStringLiteral("event.AnimationView.SHOW_CHAT_BALL");
    static inline const QString SHOW_FLY_USERITEM = QStringLiteral("event.AnimationView.SHOW_FLY_USERITEM");
    static inline const QString CLOST_COUNTINGVIEW = QStringLiteral("event.AnimationView.CLOST_COUNTINGVIEW");

    explicit AnimationViewEvent(QString type)
        : EventOf(std::move(type)) {}

    ChatVOPtr chatVO;
    bool isRedBall = false;
    UserVOPtr userVO;
    bool setFocuse = false;
};

} // namespace vexa::lib
