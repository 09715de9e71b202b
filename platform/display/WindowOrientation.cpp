/*
 * Reports an orientation from the window's shape at each width or height change: 800 by 600 gives
 * RotatedLeft, 600 by 600 Default.
 */
#include "platform/display/WindowOrientation.h"

#include <QQuickWindow>

namespace vexa::platform {

WindowOrientation::WindowOrientation(QQuickWindow* window)
    : window_(window) {
    if (!window_) return;
    connect(window_, &QQuickWindow::widthChanged, this, &WindowOrientation::follow);
    connect(window_, &QQuickWindow::heightChanged, this, &WindowOrientation::follow);
    // The signals tell only of later changes, so the starting shape is read here.
    follow();
}

void WindowOrientation::follow() {
    report(window_->width() > window_->height() ? Orientation::RotatedLeft : Orientation::Default);
}

} // namespace vexa::platform
