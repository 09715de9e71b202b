#pragma once

#include "framework/Command.h"

#include <memory>

namespace vexa::platform {
class ResourceLoader;
}

namespace vexa::app {

// Starts a session once the parameters are in: the records, the language and configuration files, then the
// connect request and the back-key monitor.
class LoginWebCompletedCommand final : public fw::Command {
public:
    LoginWebCompletedCommand();
    ~LoginWebCompletedCommand() override;
    void execute() override;

private:
    void filesLoaded();
    void filesFailed(const QString& error);

    std::unique_ptr<platform::ResourceLoader> loader_;
    QString languageUrl_;
};

} // namespace vexa::app
