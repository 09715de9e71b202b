#pragma once

namespace vexa::platform {

// The on-screen keyboard of a text input.
class ISoftKeyboard {
public:
    virtual ~ISoftKeyboard() = default;
    // The height of the keyboard's rectangle while it is up, 0 otherwise.
    virtual double height() const = 0;
    // Takes the keyboard focus away from the text input that holds it, which lowers the keyboard.
    virtual void clearFocus() = 0;
};

} // namespace vexa::platform
