/*
 * Computes the room screen's layout from a state name and the screen size, keeping no state of its
 * own. An orientation picks a state, the chat toggle swaps the two landscape ones, and the
 * rectangles follow from the result.
 */
#include "app/view/RoomLayout.h"
#include "app/AppConfig.h"

namespace vexa::app {

using Orientation = platform::IScreenOrientation::Orientation;

QString RoomLayout::stateFor(Orientation orientation) {
    return platform::IScreenOrientation::isLandscape(orientation) ? HOR : VER;
}

QString RoomLayout::toggledChat(const QString& state) {
    if (state == HOR) return H_CHAT;
    if (state == H_CHAT) return HOR;
    return state;
}

QString RoomLayout::stateGroup(const QString& state) {
    return state == VER ? QStringLiteral("vertical") : QStringLiteral("horizontal");
}

QRectF RoomLayout::contentRect(const QString& state, QSizeF screen) {
    // A 1000 x 2000 portrait screen gives the content y 0 to 800 and the chat panel y 800 to 2000;
    // the 0.4 here and the shares in chatRect() must change together.
    if (state == VER) return {0, 0, screen.width(), screen.height() * 0.4};
    return {0, 0, screen.width(), screen.height()};
}

QRectF RoomLayout::chatRect(const QString& state, QSizeF screen) {
    const double w = AppConfig::horScreenChatWidth;
    if (state == VER) return {0, screen.height() * 0.4, screen.width(), screen.height() * 0.6};
    if (state == H_CHAT) return {screen.width() - w, 0, w, screen.height()};
    return {screen.width(), 0, w, screen.height()}; // right edge 424 beyond the screen's
}

bool RoomLayout::slides(const QString& from, const QString& to) {
    return (from == HOR && to == H_CHAT) || (from == H_CHAT && to == HOR);
}

} // namespace vexa::app
