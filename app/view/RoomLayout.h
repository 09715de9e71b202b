#pragma once

#include "platform/display/IScreenOrientation.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

namespace vexa::app {

// The room screen's three layouts: "ver" stacks the content over the chat panel; "hor" gives the
// content the whole screen with the chat panel out of sight on the right; "hChat" slides the panel in
// over the content.
class RoomLayout {
public:
    static inline const QString VER = QStringLiteral("ver");
    static inline const QString HOR = QStringLiteral("hor");
    static inline const QString H_CHAT = QStringLiteral("hChat");

    static constexpr int moveDuration = 300;
    static constexpr int moveStartDelay = 100;

    static QString stateFor(platform::IScreenOrientation::Orientation orientation);
    // What the chat toggle leads to; "ver" stays.
    static QString toggledChat(const QString& state);
    static QString stateGroup(const QString& state);
    static QRectF contentRect(const QString& state, QSizeF screen);
    static QRectF chatRect(const QString& state, QSizeF screen);
    // Only the landscape toggle slides the panel; an orientation change jumps.
    static bool slides(const QString& from, const QString& to);
};

} // namespace vexa::app
