#pragma once

#include "framework/Command.h"

#include <QString>

namespace vexa::app {

// Opens the web login page: its own screen over the room (which says when the page cannot be
// reached), and a new web view loading the page, invisible until the page asks to be shown.
class OpenLoginPageCommand final : public fw::Command {
public:
    void execute() override;
    // The login page's address for this device.
    static QString address();
};

} // namespace vexa::app
