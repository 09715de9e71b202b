/*
 * Fills one MARQUEE event with the user's id, nickname and the text found for textId, then
 * dispatches it, keeping nothing between calls.
 */
#include "lib/model/MessageModel.h"

#include "lib/events/MessageEvent.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::lib {

void MessageModel::sendMarqueeMsg(const UserVO& user, int textId) {
    MessageEvent event(MessageEvent::MARQUEE);
    event.msgVo.userId = user.userId;
    event.msgVo.userName = user.nickName;
    event.msgVo.msg = LanguageUtil::getInstance().getText(textId);
    dispatch(event);
}

} // namespace vexa::lib
