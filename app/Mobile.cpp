#include "app/Mobile.h"
#include "app/controller/TC4MBContext.h"
#include "app/skin/FontFallback.h"
#include "lib/utils/Logger.h"
#include "platform/KeepAwake.h"
#include "platform/Lifecycle.h"
#include "platform/StageReference.h"

#include <QPointer>
#include <QQuickWindow>
#include <algorithm>

// The looks' module (Vexa.Looks) registers the view types from a static object of this library;
// naming its registration function keeps the linker from dropping that object.
void qml_register_types_Vexa_Looks();
namespace {
[[maybe_unused]] void (*volatile keepLooksModule)() = &qml_register_types_Vexa_Looks;
}

namespace vexa::app {

using lib::Logger;

Mobile::Mobile(QQuickWindow* stage, Overrides overrides)
    : QQuickItem(stage ? stage->contentItem() : nullptr)
    , stage_(stage)
    , skin_(new SkinApplication(this))
    , popUpLayer_(new QQuickItem(this)) // made after the skin, so drawn above it
    , screenTaps_(new ScreenTaps(this))
    , overrides_(std::move(overrides)) {
    if (stage_) {
        setSize(stage_->size());
        connect(stage_, &QQuickWindow::widthChanged, this, [this] { setSize(stage_->size()); });
        connect(stage_, &QQuickWindow::heightChanged, this, [this] { setSize(stage_->size()); });
    }
    auto fit = [this] {
        skin_->setSize(size());
        contentGroup()->setSize(size());
        popUpLayer_->setSize(size());
        screenTaps_->setSize(size());
        // The screens fill the root, also after the window turns.
        for (QQuickItem* view : contentGroup()->childItems())
            view->setSize(size());
    };
    screenTaps_->setZ(-1); // under the screens: only what they leave comes here
    connect(this, &QQuickItem::widthChanged, this, fit);
    connect(this, &QQuickItem::heightChanged, this, fit);
    fit();
}

Mobile::~Mobile() {
    // Views and their mediators go before the context that owns the maps.
    for (QQuickItem* child : contentGroup()->childItems())
        delete child;
    // A pop-up owned by a screen went with it; the rest are the layer's to delete.
    QList<QPointer<QQuickItem>> popUps;
    for (QQuickItem* popUp : popUpLayer_->childItems())
        popUps.append(popUp);
    for (const QPointer<QQuickItem>& popUp : popUps)
        delete popUp.data();
    for (QQuickItem* child : childItems())
        if (child != skin_ && child != popUpLayer_ && child != screenTaps_) delete child;
    context_.reset();
}

QSize Mobile::phoneStageSize(const QSize& available) {
    constexpr int maxWidth = 540, maxHeight = 960;
    int height = maxHeight;
    if (available.height() > 0) height = std::min(height, available.height());
    if (available.width() > 0) height = std::min(height, available.width() * 16 / 9);
    return {height * 9 / 16, height};
}

QString Mobile::stageText() const {
    return stage_ ? QStringLiteral("[object Stage %1x%2]").arg(stage_->width()).arg(stage_->height())
                  : QStringLiteral("null");
}

void Mobile::creationComplete() {
    Logger::log(QStringLiteral("application1_creationCompleteHandler"));
    Logger::log(QStringLiteral("stage=") + stageText());
    FontFallback::install(FontFallback::configuredFamilies());
}

void Mobile::applicationComplete() {
    Logger::log(QStringLiteral("application1_applicationCompleteHandler"));
    Logger::log(QStringLiteral("stage=") + stageText());
    platform::StageReference::setStage(stage_);
    platform::KeepAwake::request();
    context_ = std::make_unique<TC4MBContext>(this, overrides_);
    lifecycle_ = std::make_unique<platform::Lifecycle>();
    lifecycle_->watchApplication();
}

void Mobile::addView(QQuickItem* view) {
    view->setParentItem(contentGroup());
    view->setSize(contentGroup()->size());
}

void Mobile::showPopUp(QQuickItem* popUp) {
    popUp->setParentItem(popUpLayer_); // above the screens and every earlier pop-up
    popUp->setPosition(QPointF((width() - popUp->width()) / 2, (height() - popUp->height()) / 2));
}

void Mobile::coverWithPopUp(QQuickItem* popUp) {
    popUp->setParentItem(popUpLayer_);
    popUp->setPosition({0, 0});
    popUp->setSize(popUpLayer_->size());
    auto follow = [popUp, layer = popUpLayer_] {
        if (popUp->parentItem() == layer) popUp->setSize(layer->size());
    };
    connect(popUpLayer_, &QQuickItem::widthChanged, popUp, follow);
    connect(popUpLayer_, &QQuickItem::heightChanged, popUp, follow);
}

void Mobile::removePopUp(QQuickItem* popUp) {
    if (popUp->parentItem() == popUpLayer_) popUp->setParentItem(nullptr);
}

void Mobile::raisePopUp(QQuickItem* popUp) {
    if (popUp->parentItem() != popUpLayer_) return;
    const QList<QQuickItem*> popUps = popUpLayer_->childItems();
    if (popUps.last() != popUp) popUp->stackAfter(popUps.last());
}

void Mobile::removeView(QQuickItem* view) {
    if (view->parentItem() == contentGroup()) view->setParentItem(nullptr);
}

} // namespace vexa::app
