#pragma once

#include "app/skin/ScreenTaps.h"
#include "app/skin/SkinApplication.h"

#include <QQuickItem>
#include <QSize>
#include <functional>
#include <memory>

class QQuickWindow;

namespace vexa::fw {
class Injector;
}
namespace vexa::platform {
class Lifecycle;
}

namespace vexa::app {

class TC4MBContext;

// The application root: holds the stage, keeps the device awake and creates the one context. Top
// -level views are added to its content group; later additions lie above earlier ones.
class Mobile : public QQuickItem {
    Q_OBJECT
public:
    static inline const QString VERSION = QStringLiteral("1.2.0627.1");
    static constexpr int applicationDPI = 240;

    // Lets a test replace platform bindings after the bootstraps and before start-up completes.
    using Overrides = std::function<void(fw::Injector&)>;

    explicit Mobile(QQuickWindow* stage, Overrides overrides = {});
    ~Mobile() override;

    // The window of a desktop client: a phone held upright (9:16), as large as fits the screen's
    // available area and at most 540 x 960 logical pixels. An empty area gives the largest.
    static QSize phoneStageSize(const QSize& available);

    void creationComplete();
    void applicationComplete();

    QQuickItem* contentGroup() const { return skin_->contentGroup(); }
    void addView(QQuickItem* view);
    void removeView(QQuickItem* view);
    // Pop-ups live in the pop-up layer, above every screen of the content group (alerts, the
    // no-network alert, the vote pop-up). A modal pop-up over everything, centred; it stays until
    // removed.
    void showPopUp(QQuickItem* popUp);
    // A pop-up that covers the whole stage and follows its size (a veil with its box inside, such
    // as the shared alert); it stays until removed.
    void coverWithPopUp(QQuickItem* popUp);
    void removePopUp(QQuickItem* popUp);
    // Puts a pop-up of the layer above all the others (the alert, each time it opens).
    void raisePopUp(QQuickItem* popUp);
    QQuickItem* popUpLayer() const { return popUpLayer_; }
    // The taps that no control took (the top bar shows and hides itself on them).
    ScreenTaps* screenTaps() const { return screenTaps_; }
    QQuickWindow* stage() const { return stage_; }
    TC4MBContext* context() const { return context_.get(); }
    platform::Lifecycle* lifecycle() const { return lifecycle_.get(); }
    // The class language a starting link names ("language_name"), for the start screen's texts
    // before the session has loaded its language; empty when the link names none.
    void setStartLanguage(const QString& language) { startLanguage_ = language; }
    const QString& startLanguage() const { return startLanguage_; }

private:
    QString stageText() const;

    QQuickWindow* stage_;
    SkinApplication* skin_;
    QQuickItem* popUpLayer_;
    ScreenTaps* screenTaps_;
    Overrides overrides_;
    std::unique_ptr<TC4MBContext> context_;
    std::unique_ptr<platform::Lifecycle> lifecycle_;
    QString startLanguage_;
};

} // namespace vexa::app
