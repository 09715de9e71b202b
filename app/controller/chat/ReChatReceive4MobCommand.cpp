/*
 * Decides what a received chat message becomes on the mobile screen. The work has two stages:
 * shape rewrites the message's content and time text before it is stored, and received then
 * dispatches events for the list row, the animations and the sender's photo. Both stages ask
 * listed, so a message kept out of the list is also stored unshaped.
 */
#include "app/controller/chat/ReChatReceive4MobCommand.h"
#include "app/utils/ChatHtml.h"
#include "lib/constants/ChatContentType.h"
#include "lib/events/AnimationViewEvent.h"
#include "lib/events/ChatOutPanelEvent.h"
#include "lib/events/http/HttpUserGetPhotoEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/vo/MeetingVO.h"
#include "lib/utils/FontSizeUtils.h"
#include "lib/utils/LanguageUtil.h"

#include <QDateTime>
#include <QTextDocumentFragment>
#include <cmath>

namespace vexa::app {

using lib::ChatContentType;

void ReChatReceive4MobCommand::resolve() {
    lib::ReChatReceiveCommand::resolve();
    meetingModel_ = inject<lib::IMeetingModel>();
}

QString ReChatReceive4MobCommand::timeText(double timeStamp) {
    // A sender fills the stamp in: one that no calendar holds shows no time.
    constexpr double latest = 8.64e15; // 100,000,000 days either side of 1970, in ms
    // Written as a negated comparison so that NaN, which fails every comparison, also returns an
    // empty string. The check has to precede the cast, since converting an out-of-range double to
    // qint64 is undefined.
    if (!(std::abs(timeStamp) <= latest)) return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(timeStamp)).toLocalTime().toString(QStringLiteral("HH:mm"));
}

bool ReChatReceive4MobCommand::listed(const lib::ChatVO& chat) {
    if (chat.contentType == ChatContentType::CHAT_TYPE_MAGIC) return false;
    // Another participant's marker is only stored.
    return chat.contentType != ChatContentType::CHAT_TYPE_BIAO_ZHU || chat.isMyself;
}

void ReChatReceive4MobCommand::shape(lib::ChatVO& chat) {
    if (!listed(chat)) return;
    // The marker becomes its confirmation first, so that the size pass below works on the text the
    // row will show.
    if (chat.contentType == ChatContentType::CHAT_TYPE_BIAO_ZHU)
        chat.content = markerConfirmation(chat.content);
    chat.content = lib::FontSizeUtils::getFontSize(chat.content);
    chat.dataStr = timeText(chat.timeStamp);
}

// A magic message only plays its animation and gets no row. For the others the row goes out first,
// then a balloon if the kind has one, then the photo request.
void ReChatReceive4MobCommand::received(const lib::ChatVOPtr& chat) {
    if (chat->contentType == ChatContentType::CHAT_TYPE_MAGIC) {
        lib::AnimationViewEvent play(lib::AnimationViewEvent::PLAY_MAGICSMILEY);
        play.chatVO = chat;
        dispatch(play);
        return;
    }
    if (!listed(*chat)) return;
    toList(chat);
    switch (chat->contentType) {
    case ChatContentType::CHAT_TYPE_BIAO_ZHU:
    // These two kinds end at their row: returning here, where the balloons break, skips the photo
    // request.
    case ChatContentType::CHAT_TYPE_AT_TALVOR:
        return;
    case ChatContentType::CHAT_TYPE_RED_BLOONS:
    case ChatContentType::CHAT_TYPE_BLUE_BLOONS: {
        lib::AnimationViewEvent ball(lib::AnimationViewEvent::SHOW_CHAT_BALL);
        ball.chatVO = chat;
        ball.isRedBall = chat->contentType == ChatContentType::CHAT_TYPE_RED_BLOONS;
        dispatch(ball);
        break;
    }
    default:
        break;
    }
    askPhoto(chat->userId);
}

void ReChatReceive4MobCommand::toList(const lib::ChatVOPtr& chat) {
    lib::ChatOutPanelEvent row(lib::ChatOutPanelEvent::RECEIVE);
    row.chatVo = chat;
    dispatch(row);
}

void ReChatReceive4MobCommand::askPhoto(int userId) {
    lib::HttpUserGetPhotoEvent ask(lib::HttpUserGetPhotoEvent::GET_PHOTO);
    ask.userId = userId;
    dispatch(ask);
}

// Fills text 3 with the marker and turns the part of it that equals text 4 into a link to the
// recording. Markup is stripped before the cut to three characters, so "<b>1234</b>" puts "123" in
// place of the first "###".
QString ReChatReceive4MobCommand::markerConfirmation(const QString& marker) {
    const auto& texts = lib::LanguageUtil::getInstance();
    const QString number = QTextDocumentFragment::fromHtml(marker).toPlainText().left(3);
    QString text = texts.getText(3);
    const qsizetype hashes = text.indexOf(QStringLiteral("###"));
    if (hashes >= 0) text.replace(hashes, 3, ChatHtml::escape(number));
    const QString recording = texts.getText(4);
    const lib::MeetingVOPtr meeting = meetingModel_->meetingVO();
    // An empty search string would be found at position 0 and put an empty link at the front, so
    // it counts as not found.
    const qsizetype at = recording.isEmpty() ? -1 : text.indexOf(recording);
    if (at >= 0)
        text.replace(
            at, recording.size(),
            QStringLiteral("<font color='#1CB0E7'  face='Arial' size='24'><b><u><a target='_blank' href='") +
                ChatHtml::escape(meeting ? meeting->recording_url : QString()) + QStringLiteral("'>") +
                recording + QStringLiteral("</a></u></b></font>"));
    return QStringLiteral("<body><font color='#666666'  face='Arial' size='24'>") + text +
           QStringLiteral("</font></body>");
}

} // namespace vexa::app
