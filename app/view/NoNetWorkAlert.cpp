#include "app/view/NoNetWorkAlert.h"
#include "lib/model/SystemModel.h"

namespace vexa::app {

NoNetWorkAlert::NoNetWorkAlert(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/NoNetWorkAlertLook.qml"), parent) {
    held_ = true;
}

NoNetWorkAlert::~NoNetWorkAlert() {
    held_ = false;
}

bool NoNetWorkAlert::okVisible() const {
    return !(lib::SystemModel::IS_IOS && lib::SystemModel::device.startsWith(lib::SystemModel::IPHONE_5PLUS));
}

void NoNetWorkAlert::ok() {
    held_ = false;
    if (okCallback) okCallback();
}

} // namespace vexa::app
