#pragma once

#include "framework/View.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace vexa::platform {
class IScreenOrientation;
}

namespace vexa::app {

// The alert shown when the network cannot be reached at start-up. Its texts are fixed in its look.
// While it is up the screen orientation is held; on an iPhone it has no OK button and stays.
class NoNetWorkAlert : public fw::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its command, drawn by its look")
    Q_PROPERTY(bool okVisible READ okVisible CONSTANT FINAL)
public:
    explicit NoNetWorkAlert(std::shared_ptr<platform::IScreenOrientation> orientation = nullptr,
                            QQuickItem* parent = nullptr);
    ~NoNetWorkAlert() override;

    bool okVisible() const;
    Q_INVOKABLE void ok();
    bool orientationHeld() const { return holdId_ != 0; }

    std::function<void()> okCallback;

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void release();

    std::shared_ptr<platform::IScreenOrientation> orientation_;
    int holdId_ = 0;
    bool created_ = false;
};

} // namespace vexa::app
