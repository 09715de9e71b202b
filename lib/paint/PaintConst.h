#pragma once

#include <QString>

namespace vexa::lib {

class PaintConst {
public:
    // What an element record does to its page.
    static constexpr int ADD = 1;
    static constexpr int DELETE = 2;
    static constexpr int EDIT = 3;

    // Kinds of redoUndoExect.
    static inline const QString UNDO = QStringLiteral("undo");
    static inline const QString REDO = QStringLiteral("redo");

    static constexpr int NORMAL_CONCRETE = 1;

    // A second numbering of the tools; elements carry PaintToolType numbers instead.
    static constexpr int Arrow = 0;
    static constexpr int Baton = 1;
    static constexpr int Ellipse = 2;
    static constexpr int FreeLine = 3;
    static constexpr int Rect = 4;
    static constexpr int StraightLine = 5;
    static constexpr int Text = 6;
    static constexpr int DashedRect = 7;
};

} // namespace vexa::lib
