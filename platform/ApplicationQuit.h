#pragma once

#include <functional>

namespace vexa::platform {

// Asks the application to quit once the event being handled has ended. Tests give it their own
// action.
class ApplicationQuit {
public:
    using Action = std::function<void()>;

    explicit ApplicationQuit(Action action = {});
    void quit();
    int requests() const { return requests_; }

private:
    Action action_;
    int requests_ = 0;
};

} // namespace vexa::platform
