#pragma once

#include "app/Mobile.h"
#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IResModel.h"
#include "lib/model/ISettingModel.h"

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
    void resolve() override;
    void execute() override;

private:
    void filesLoaded();
    void filesFailed(const QString& error);

    std::unique_ptr<platform::ResourceLoader> loader_;
    QString languageUrl_;
    std::shared_ptr<Mobile> mobile_;
    std::shared_ptr<lib::IResModel> resModel_;
    std::shared_ptr<lib::IMeetingModel> meetingModel_;
    std::shared_ptr<lib::IFileModel> fileModel_;
    std::shared_ptr<lib::ISettingModel> settingModel_;
};

} // namespace vexa::app
