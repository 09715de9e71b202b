#include "app/controller/login/OpenLoginPageCommand.h"
#include "app/Mobile.h"
#include "app/model/IWebModel.h"
#include "app/utils/AppSettings.h"
#include "lib/model/SystemModel.h"

namespace vexa::app {

void OpenLoginPageCommand::execute() {
    lib::SystemModel::getDeviceInfo();
    const QString platformWord = lib::SystemModel::operating_system == lib::SystemModel::SYS_ANDROID
                                     ? QStringLiteral("aphone")
                                     : QStringLiteral("iphone");
    auto web = inject<IWebModel>();
    web->init(inject<Mobile>()->stage());
    web->load(AppSettings::webServiceBase() + QStringLiteral("/app/home.do?v=") + Mobile::VERSION +
              QStringLiteral("&p=") + platformWord);
}

} // namespace vexa::app
