/*
 * Probes the network once and, if it cannot be reached, puts up an alert whose OK ends the
 * process. A reachable network leads to a log line and nothing more.
 */
#include "app/controller/login/CheckNetWorkCommand.h"
#include "app/Mobile.h"
#include "app/utils/AppSettings.h"
#include "app/view/NoNetWorkAlert.h"
#include "lib/utils/Logger.h"
#include "platform/display/IScreenOrientation.h"
#include "platform/net/IReachabilityProbe.h"

#include <QCoreApplication>

namespace vexa::app {

void CheckNetWorkCommand::resolve() {
    reachabilityProbe_ = inject<platform::IReachabilityProbe>();
    mobile_ = inject<Mobile>();
    screenOrientation_ = inject<platform::IScreenOrientation>();
}

void CheckNetWorkCommand::execute() {
    // The probe answers through a callback that uses this command's members, so the command is
    // held until release().
    detain();
    reachabilityProbe_->start(QUrl(AppSettings::probeUrl()), [this](bool reachable) {
        // The first answer settles the matter; stopping here keeps later changes from raising the
        // alert.
        reachabilityProbe_->stop();
        lib::Logger::log(QStringLiteral("connect changed. current status:") +
                         (reachable ? QStringLiteral("true") : QStringLiteral("false")));
        if (!reachable) {
            auto root = mobile_;
            auto* alert = new NoNetWorkAlert(screenOrientation_);
            // The alert takes the root's current size before it is shown, so it covers the whole
            // root.
            alert->setSize(root->size());
            alert->okCallback = [] { QCoreApplication::exit(0); };
            root->showPopUp(alert);
        }
        release();
    });
}

} // namespace vexa::app
