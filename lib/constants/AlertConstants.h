#pragma once

namespace vexa::lib {

// Alert button codes (each picks a fixed label) and alert kinds; the two groups share values.
class AlertConstants {
public:
    static constexpr int BUTTON_CLOSE = 1;
    static constexpr int BUTTON_CONFIRM = 2;
    static constexpr int BUTTON_CANCEL = 4;
    static constexpr int OK_AGREE = 8;
    static constexpr int REFUSE = 16;
    static constexpr int NO_BUTTON = 32;
    // The given-up link's two ways on: a new connection, or the exit.
    static constexpr int BUTTON_REJOIN = 64;
    static constexpr int BUTTON_LEAVE = 128;

    static constexpr int OPEN_SHIPING = 8;
    static constexpr int SIGN_OUT = 16;
    static constexpr int SERVER_DOZE = 32;
    static constexpr int REPEAT = 64;
    static constexpr int GENERAL = 128;

    // Language text id of a button's label; 0 for a code without one.
    static constexpr int labelTextId(int buttonCode) {
        switch (buttonCode) {
        case BUTTON_CLOSE:
            return 9;
        case BUTTON_CONFIRM:
            return 6;
        case BUTTON_CANCEL:
            return 8;
        case OK_AGREE:
            return 10;
        case REFUSE:
            return 11;
        case NO_BUTTON:
            return 23;
        case BUTTON_REJOIN:
            return 480106;
        case BUTTON_LEAVE:
            return 480107;
        default:
            return 0;
        }
    }
};

} // namespace vexa::lib
