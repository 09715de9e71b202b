#pragma once

#include <functional>

namespace vexa::platform {

// The device's screen orientation: what it is, notices when it is about to change (cancellable) and
// when it has changed, and a request to set it.
class IScreenOrientation {
public:
    enum class Orientation { Default, UpsideDown, RotatedLeft, RotatedRight, Unknown };

    // A change that is about to happen; a listener may cancel it.
    class Changing {
    public:
        explicit Changing(Orientation after)
            : after_(after) {}
        Orientation after() const { return after_; }
        void preventDefault() { prevented_ = true; }
        bool isDefaultPrevented() const { return prevented_; }

    private:
        Orientation after_;
        bool prevented_ = false;
    };

    using ChangingListener = std::function<void(Changing&)>;
    using ChangeListener = std::function<void(Orientation)>;

    virtual ~IScreenOrientation() = default;
    virtual Orientation orientation() const = 0;
    virtual void setOrientation(Orientation orientation) = 0;
    virtual int addChangingListener(ChangingListener listener) = 0;
    virtual int addChangeListener(ChangeListener listener) = 0;
    // Either kind; an unknown id is ignored.
    virtual void removeListener(int id) = 0;

    static bool isLandscape(Orientation o) {
        return o == Orientation::RotatedLeft || o == Orientation::RotatedRight;
    }
};

} // namespace vexa::platform
