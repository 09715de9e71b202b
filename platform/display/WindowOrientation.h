#pragma once

#include "platform/display/ScreenOrientation.h"

#include <QObject>
#include <QPointer>

class QQuickWindow;

namespace vexa::platform {

// The desktop stand-in for the device's orientation: a window wider than high is a phone rotated
// left, any other shape is upright.
class WindowOrientation : public QObject, public ScreenOrientation {
    Q_OBJECT
public:
    explicit WindowOrientation(QQuickWindow* window);

private:
    void follow();
    QPointer<QQuickWindow> window_;
};

} // namespace vexa::platform
