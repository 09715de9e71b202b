#include "app/controller/login/CheckNetWorkCommand.h"
#include "app/Mobile.h"
#include "app/utils/AppSettings.h"
#include "app/view/NoNetWorkAlert.h"
#include "lib/utils/Logger.h"
#include "platform/display/IScreenOrientation.h"
#include "platform/net/IReachabilityProbe.h"

#include <QCoreApplication>

namespace vexa::app {

void CheckNetWorkCommand::execute() {
    detain();
    inject<platform::IReachabilityProbe>()->start(QUrl(AppSettings::probeUrl()), [this](bool reachable) {
        inject<platform::IReachabilityProbe>()->stop();
        lib::Logger::log(QStringLiteral("connect changed. current status:") +
                         (reachable ? QStringLiteral("true") : QStringLiteral("false")));
        if (!reachable) {
            auto root = inject<Mobile>();
            auto* alert = new NoNetWorkAlert(inject<platform::IScreenOrientation>());
            alert->setSize(root->size());
            alert->okCallback = [] { QCoreApplication::exit(0); };
            root->showPopUp(alert);
        }
        release();
    });
}

} // namespace vexa::app
