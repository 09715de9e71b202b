#pragma once

#include "platform/display/IScreenOrientation.h"

#include <map>

namespace vexa::platform {

// Keeps the listeners and the current orientation; `report` delivers a change as the device would
// (asking the changing listeners first). The desktop window and tests drive it through `report`.
class ScreenOrientation : public IScreenOrientation {
public:
    Orientation orientation() const override { return current_; }
    void setOrientation(Orientation orientation) override { requested_ = orientation; }
    int addChangingListener(ChangingListener listener) override;
    int addChangeListener(ChangeListener listener) override;
    void removeListener(int id) override;

    // Returns whether the change took place.
    bool report(Orientation after);
    Orientation requested() const { return requested_; }

private:
    Orientation current_ = Orientation::Default;
    Orientation requested_ = Orientation::Default;
    std::map<int, ChangingListener> changing_;
    std::map<int, ChangeListener> changed_;
    int nextId_ = 1;
};

} // namespace vexa::platform
