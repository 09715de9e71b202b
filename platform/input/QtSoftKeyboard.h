#pragma once

#include "platform/input/ISoftKeyboard.h"

namespace vexa::platform {

// The input method of the Qt platform; on the desktop it has no keyboard rectangle.
class QtSoftKeyboard final : public ISoftKeyboard {
public:
    double height() const override;
    void clearFocus() override;
};

} // namespace vexa::platform
