/*
 * Blocks orientation changes from the moment the alert first enters a window until OK is pressed
 * or the alert is destroyed, using one listener whose id is kept in holdId_.
 */
#include "app/view/NoNetWorkAlert.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/IScreenOrientation.h"

namespace vexa::app {

NoNetWorkAlert::NoNetWorkAlert(std::shared_ptr<platform::IScreenOrientation> orientation, QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/NoNetWorkAlertLook.qml"), parent)
    , orientation_(std::move(orientation)) {}

NoNetWorkAlert::~NoNetWorkAlert() {
    release();
}

void NoNetWorkAlert::itemChange(ItemChange change, const ItemChangeData& value) {
    View::itemChange(change, value);
    // created_ limits this to the first window, so moving the item to another scene adds no second
    // listener.
    if (change != ItemSceneChange || !value.window || created_) return;
    created_ = true;
    if (orientation_)
        holdId_ = orientation_->addChangingListener(
            [](platform::IScreenOrientation::Changing& change) { change.preventDefault(); });
}

bool NoNetWorkAlert::okVisible() const {
    return !platform::DeviceInfo::osDescription().toUpper().contains(QLatin1String("IPHONE"));
}

// Zero means nothing is held, so the destructor can call this again after ok() without effect.
void NoNetWorkAlert::release() {
    if (holdId_ && orientation_) orientation_->removeListener(holdId_);
    holdId_ = 0;
}

void NoNetWorkAlert::ok() {
    // Released first, so the callback already runs with the orientation free.
    release();
    if (okCallback) okCallback();
}

} // namespace vexa::app
