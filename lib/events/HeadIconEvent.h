#pragma once

#include "framework/Event.h"

#include <QImage>
#include <QString>

namespace vexa::lib {

// A participant's photo arrived (a null image when it could not be loaded).
class HeadIconEvent final : public fw::EventOf<HeadIconEvent> {
public:
    static inline const QString UPDATE_PHOTO =
        QStringLiteral("com.talvor.events.view.HeadIconEvent.UPDATE_PHOTO");
    static inline const QString ISSHOW_HEADICON_BLUR =
        QStringLiteral("com.talvor.events.view.HeadIconEvent.ISSHOW_HEADICON_BLUR");

    explicit HeadIconEvent(QString type)
        : EventOf(std::move(type)) {}

    int userId = 0;
    QImage bitmap;
    bool isShowBlur = false;
};

} // namespace vexa::lib
