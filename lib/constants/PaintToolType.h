#pragma once

namespace vexa::lib {

// Drawing tools. Two later tools reuse 9 and 10, so a number alone cannot tell them apart.
class PaintToolType {
public:
    static constexpr int UNKNOW_TYPE = 0;
    static constexpr int LINE = 1;
    static constexpr int RECTANGE = 2;
    static constexpr int FREE_DRAW = 3;
    static constexpr int SELECTOR = 4;
    static constexpr int CIRCLE = 5;
    static constexpr int ECLIPESE = 6;
    static constexpr int SQUARE = 7;
    static constexpr int ARROW = 8;
    static constexpr int STARPOLYGON = 9;
    static constexpr int FREEPOLYGON = 10;
    static constexpr int TEXT = 11;
    static constexpr int FOLLOW_FRAME = 9;
    static constexpr int AREA_COVER = 10;
    static constexpr int BATON = 16;
};

} // namespace vexa::lib
