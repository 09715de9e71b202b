#pragma once

#include "lib/model/vo/MessageVO.h"

#include <QString>

namespace vexa::app {

// One text entry of the ticker: the participant's nick name in orange, then the notice in dark
// grey. Both come from other participants, so they go into the markup escaped.
class MarqueeItem {
public:
    void setData(const lib::MessageVO& vo);
    // Replaces the whole text by the given markup; the ticker only ever empties it.
    void setTxt(const QString& markup) { text_ = markup; }

    const QString& text() const { return text_; }
    // The text without markup, as it reads (measured for the entry's width).
    const QString& plainText() const { return plain_; }

    int id() const { return id_; }
    void setId(int v) { id_ = v; }
    int type() const { return type_; }
    void setType(int v) { type_ = v; }
    int userId() const { return userId_; }
    void setUserId(int v) { userId_ = v; }
    bool isPlay() const { return isPlay_; }
    void setIsPlay(bool v) { isPlay_ = v; }

    qreal x = 0;
    qreal width = 0;

private:
    QString text_;
    QString plain_;
    int id_ = 0;
    int type_ = 0;
    int userId_ = 0;
    bool isPlay_ = false;
};

} // namespace vexa::app
