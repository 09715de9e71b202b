#pragma once

#include <QObject>
#include <functional>

namespace vexa::platform {

// Quits the application when it is sent to the background (suspended or hidden). Losing focus alone
// (a permission prompt, a pulled-down notification, another window in front) keeps it running.
class Lifecycle : public QObject {
    Q_OBJECT
public:
    using QuitFunction = std::function<void()>;

    explicit Lifecycle(QuitFunction quit = {});
    // Follows the application's state notices from now on.
    void watchApplication();
    void onStateChanged(Qt::ApplicationState state);

private:
    QuitFunction quit_;
};

} // namespace vexa::platform
