#pragma once

#include "app/Mobile.h"
#include "app/model/IWebModel.h"
#include "framework/Command.h"

#include <QString>
#include <memory>

namespace vexa::app {

// Opens the web login page: its own screen over the room (which says when the page cannot be
// reached), and a new web view loading the page, invisible until the page asks to be shown.
class OpenLoginPageCommand final : public fw::Command {
public:
    void resolve() override;
    void execute() override;
    // The login page's address for this device.
    static QString address();

private:
    std::shared_ptr<Mobile> mobile_;
    std::shared_ptr<IWebModel> webModel_;
};

} // namespace vexa::app
