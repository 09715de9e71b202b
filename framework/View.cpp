#include "framework/View.h"
#include "framework/ViewRegistry.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <utility>

namespace vexa::fw {

namespace {
Q_LOGGING_CATEGORY(lcViews, "vexa.framework.views")

QQmlEngine* lookEngine = nullptr;

bool holding = false;
QList<QPointer<View>>& waitingLooks() {
    static QList<QPointer<View>> views;
    return views;
}

View::LookFailure& lookFailure() {
    static View::LookFailure handler;
    return handler;
}
} // namespace

View::View(QString lookUrl, QQuickItem* parent)
    : QQuickItem(parent)
    , lookUrl_(std::move(lookUrl)) {
    setFlag(ItemHasContents, false);
    // Made under a parent already in a scene: QQuickItem's constructor told of the scene change
    // before this was a view, so it enters once it is whole (the derived constructor has run).
    if (parent && parent->window())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (window()) enter();
            },
            Qt::QueuedConnection);
}

View::~View() {
    // The derived view is already destroyed here: its mediator is detached, never called into.
    delete look_;
    inScene_ = false;
    ViewRegistry::viewDestroyed(this);
}

void View::setQmlEngine(QQmlEngine* engine) {
    lookEngine = engine;
}
QQmlEngine* View::qmlEngineForLooks() {
    return lookEngine;
}

void View::setLookFailureHandler(LookFailure handler) {
    lookFailure() = std::move(handler);
}

void View::holdLooks() {
    holding = true;
}

void View::releaseLooks() {
    holding = false;
    loadWaitingLook();
}

// One look a turn of the event loop, so the road's own work (files, the network) goes on between.
void View::loadWaitingLook() {
    QList<QPointer<View>>& views = waitingLooks();
    while (!views.isEmpty()) {
        const QPointer<View> view = views.takeFirst();
        if (!view || !view->inScene_ || view->look_) continue;
        view->loadLook();
        break;
    }
    if (!views.isEmpty()) QTimer::singleShot(0, QCoreApplication::instance(), &View::loadWaitingLook);
}

bool View::looksHeld() {
    return holding;
}

bool View::lookMayWait() const {
    for (const QQuickItem* item = this; item; item = item->parentItem())
        if (const auto* view = qobject_cast<const View*>(item); view && view->lookDeferred_) return true;
    return false;
}

void View::addChildView(QQuickItem* child) {
    child->setParentItem(this); // appended last, so it lies above its siblings
}

void View::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange) return;
    if (value.window && !inScene_) {
        enter();
    } else if (!value.window && inScene_) {
        inScene_ = false;
        ViewRegistry::viewLeft(this);
    }
}

void View::enter() {
    if (inScene_) return;
    inScene_ = true;
    if (!look_) {
        if (holding && lookMayWait())
            waitingLooks().append(this);
        else
            loadLook();
    }
    ViewRegistry::viewEntered(this);
}

void View::loadLook() {
    if (lookUrl_.isEmpty() || !lookEngine) return;
    QQmlComponent component(lookEngine, QUrl(lookUrl_));
    QObject* made = component.isReady() ? component.beginCreate(lookEngine->rootContext()) : nullptr;
    if (made) {
        // Every look declares `required property <ViewClass> view`.
        component.setInitialProperties(made, {{QStringLiteral("view"), QVariant::fromValue<QObject*>(this)}});
        look_ = qobject_cast<QQuickItem*>(made);
        if (look_) {
            look_->setParentItem(this);
            look_->setParent(this);
        }
        component.completeCreate();
    }
    if (!made || component.isError() || !look_) {
        const QString errors =
            component.isError() ? component.errorString() : QStringLiteral("the look's root is not an item");
        if (made && !look_) delete made;
        if (lookFailure())
            lookFailure()(lookUrl_, errors);
        else
            qCCritical(lcViews, "view look %s failed: %s", qPrintable(lookUrl_), qPrintable(errors));
    }
}

} // namespace vexa::fw
