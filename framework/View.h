#pragma once

#include "framework/ViewFace.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <functional>

class QQmlEngine;

namespace vexa::fw {

// A screen or part of one: a QQuickItem with a typed face, drawn by a QML look that is created the
// first time the view enters a scene. Entering the scene creates its mediator; leaving it (the view
// still whole) removes the mediator, which runs onRemove(); being destroyed only detaches the
// mediator, because by then the derived view is already gone (see MediatorMap).
//
// How to add a view (FooView, driven by FooMediator):
//  1. app/view/IFooView.h: the typed face, `class IFooView : public virtual fw::ViewFace`, holding
//     only what the mediator may do to the view (pure virtual calls) and, when the view raises
//     notices, a `FooViewSignals notices` member: a small QObject whose Qt signals are the notices.
//  2. app/view/FooView.h/.cpp: `class FooView : public fw::View, public IFooView` with Q_OBJECT and
//     QML_ELEMENT. State the look draws is a Q_PROPERTY with a NOTIFY signal; what the look calls
//     (a tap) is a Q_INVOKABLE that emits one of `notices`. The constructor names the look:
//     `View(QStringLiteral("qrc:/Vexa/Looks/FooViewLook.qml"), parent)`.
//  3. app/qml/FooViewLook.qml: the look, part of the Vexa.Looks module (app/CMakeLists.txt picks it
//     up). Its root declares `required property FooView view` and binds to view.*; it draws and
//     calls the view, nothing more. Items a test must find get an objectName. `scripts/qmllint`
//     must stay silent.
//  4. app/view/FooMediator.h/.cpp: `class FooMediator : public fw::MediatorOf<IFooView>`; its
//     collaborators in resolve(), its bus listeners (listen<E>/addContextListener) and view signals
//     (onView(view().notices, &FooViewSignals::tapped, ...)) in onRegister(); they go by themselves.
//  5. app/controller/BootstrapViewMediator.cpp: `map.mapView<FooView, FooMediator>();`.
//  6. Tests: the mediator against a fake IFooView (no QML); the look in the table of looks that
//     must load (tests/app/view/LooksLoadTest.cpp); what the participant sees through ClientHarness
//     and support/Pixels.h. A screen goes into Mobile::addView; a pop-up (drawn above every screen)
//     into Mobile::showPopUp.
class View : public QQuickItem, public virtual ViewFace {
    Q_OBJECT
public:
    explicit View(QString lookUrl = {}, QQuickItem* parent = nullptr);
    ~View() override;

    // The QML engine that builds the looks; without one views have no look (mediator and map tests).
    static void setQmlEngine(QQmlEngine* engine);
    static QQmlEngine* qmlEngineForLooks();

    // Hears a look that failed to load (url, QML errors). By default the failure is logged; tests
    // turn it into a test failure.
    using LookFailure = std::function<void(const QString& url, const QString& errors)>;
    static void setLookFailureHandler(LookFailure handler);

    // While looks are held, a view whose look may wait (setLookDeferred, or inside such a view)
    // enters the scene and has its mediator at once, and gets its look when they are released: a
    // program holds them until its window has drawn its first frame. Released looks are made in
    // the order their views entered, one a turn of the event loop; after the release every look is
    // made on entry again.
    static void holdLooks();
    static void releaseLooks();
    static bool looksHeld();

    QQuickItem* look() const { return look_; }
    bool inScene() const { return inScene_; }
    // Adds a child view (or item) on top of the existing children.
    void addChildView(QQuickItem* child);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    // A screen the first frame does not need (one that lies under the start screen).
    void setLookDeferred(bool deferred) { lookDeferred_ = deferred; }

private:
    void loadLook();
    void enter();
    bool lookMayWait() const;
    static void loadWaitingLook();

    QString lookUrl_;
    QPointer<QQuickItem> look_;
    bool inScene_ = false;
    bool lookDeferred_ = false;
};

} // namespace vexa::fw
