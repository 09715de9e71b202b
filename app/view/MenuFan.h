#pragma once

#include <QList>
#include <QPoint>

namespace vexa::app {

// The fan's two angles: the fan turns 180 degrees and its toggle icon 135 per tap, always the same
// way; the fan is unfolded at 0 and folded at -180.
class MenuFan {
public:
    int angleMenu = 0;
    int angleBtn = 0;

    void toggle();
    // Folds an unfolded fan (the icon lands at -270); a folded one stays.
    void fold();
    bool unfolded() const { return angleMenu == 0; }
    // The four slots of the button group, in its coordinates.
    static QList<QPoint> slotPlaces(bool landscape);
};

} // namespace vexa::app
