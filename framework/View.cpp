#include "framework/View.h"
#include "framework/ViewRegistry.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

namespace vexa::fw {

namespace {
QQmlEngine* lookEngine = nullptr;
}

View::View(QString lookUrl, QQuickItem* parent)
    : QQuickItem(parent)
    , lookUrl_(std::move(lookUrl)) {
    setFlag(ItemHasContents, false);
}

View::~View() {
    // The look goes before the context it reads `view` from, so its bindings never see a null view.
    delete look_;
    if (inScene_) {
        inScene_ = false;
        ViewRegistry::viewLeft(this);
    }
}

void View::setQmlEngine(QQmlEngine* engine) {
    lookEngine = engine;
}
QQmlEngine* View::qmlEngineForLooks() {
    return lookEngine;
}

void View::addChildView(QQuickItem* child) {
    child->setParentItem(this); // appended last, so it lies above its siblings
}

void View::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange) return;
    if (value.window && !inScene_) {
        inScene_ = true;
        if (!look_) loadLook();
        ViewRegistry::viewEntered(this);
    } else if (!value.window && inScene_) {
        inScene_ = false;
        ViewRegistry::viewLeft(this);
    }
}

void View::loadLook() {
    if (lookUrl_.isEmpty() || !lookEngine) return;
    QQmlComponent component(lookEngine, QUrl(lookUrl_));
    auto* context = new QQmlContext(lookEngine->rootContext(), this);
    context->setContextProperty(QStringLiteral("view"), this);
    QObject* made = component.beginCreate(context);
    if (!made) {
        qWarning("view look %s failed: %s", qPrintable(lookUrl_), qPrintable(component.errorString()));
        return;
    }
    look_ = qobject_cast<QQuickItem*>(made);
    if (look_) {
        look_->setParentItem(this);
        look_->setParent(this);
    }
    component.completeCreate();
}

} // namespace vexa::fw
