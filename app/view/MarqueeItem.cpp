/*
 * Builds two forms of a message, markup to draw and plain text to measure. x, width and isPlay_
 * keep their old values, so the ticker must measure the entry again after setData().
 */
#include "app/view/MarqueeItem.h"
#include "app/utils/ChatHtml.h"

namespace vexa::app {

void MarqueeItem::setData(const lib::MessageVO& vo) {
    text_ = QStringLiteral("<font color=\"#fa9c07\">") + ChatHtml::escape(vo.userName) +
            QStringLiteral("</font> <font color=\"#333333\">") + ChatHtml::escape(vo.msg) +
            QStringLiteral("</font>");
    plain_ = vo.userName + QLatin1Char(' ') + vo.msg;
    id_ = vo.id;
    type_ = vo.type;
    userId_ = vo.userId;
}

} // namespace vexa::app
