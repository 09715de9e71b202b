/*
 * Steps the fan's two angles, adding a full turn at -360 so that they stay small; from 0 the icon
 * goes to -135, -270, then -405, which becomes -45.
 */
#include "app/view/MenuFan.h"

namespace vexa::app {

void MenuFan::toggle() {
    angleMenu -= 180;
    angleBtn -= 135;
    if (angleMenu <= -360) angleMenu += 360;
    if (angleBtn <= -360) angleBtn += 360;
}

void MenuFan::fold() {
    if (angleMenu != 0) return;
    // Preset so that toggle() ends at the same icon angle whatever the number of earlier taps.
    angleBtn = -135;
    toggle();
}

QList<QPoint> MenuFan::slotPlaces(bool landscape) {
    if (landscape) return {{133, 11}, {69, 23}, {22, 68}, {11, 133}};
    // In portrait the last two slots share one place.
    return {{133, 11}, {42, 42}, {11, 133}, {11, 133}};
}

} // namespace vexa::app
