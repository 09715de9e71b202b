#pragma once

#include "app/Mobile.h"
#include "app/controller/TC4MBContext.h"
#include "framework/View.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace vexa::test {

// The whole client in an offscreen window: the same root, context and bootstraps as the program,
// with a hook to replace platform bindings before start-up completes.
class ClientHarness {
public:
    explicit ClientHarness(app::Mobile::Overrides overrides = {}, bool withLooks = false) {
        if (withLooks) {
            fw::View::setQmlEngine(&engine);
            // A look that does not load fails the test that showed it.
            fw::View::setLookFailureHandler([](const QString& url, const QString& errors) {
                ADD_FAILURE() << "look " << url.toStdString() << " failed to load: " << errors.toStdString();
            });
        }
        window.resize(540, 960);
        root = std::make_unique<app::Mobile>(&window, std::move(overrides));
        root->creationComplete();
    }
    ~ClientHarness() {
        root.reset();
        fw::View::setQmlEngine(nullptr);
        fw::View::setLookFailureHandler({});
    }

    void start() { root->applicationComplete(); }
    app::TC4MBContext& context() { return *root->context(); }

    template <class V>
    V* findView() const {
        for (QQuickItem* child : root->contentGroup()->childItems())
            if (auto* v = dynamic_cast<V*>(child)) return v;
        return nullptr;
    }

    // What the window shows now (offscreen, drawn by the software renderer). Shows the window first.
    QImage grab() {
        if (!window.isVisible()) window.show();
        return window.grabWindow();
    }

    // The scene rectangle of the visible item with that objectName (a null rectangle if none).
    QRect itemRect(const QString& objectName) const {
        const QQuickItem* item = findItem(window.contentItem(), objectName);
        return item ? item->mapRectToScene(item->boundingRect()).toAlignedRect() : QRect();
    }

    // A finger's tap at a point of the window, delivered through the scene as a mouse click.
    void tapAt(QPoint point) {
        if (!window.isVisible()) window.show();
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, point);
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<app::Mobile> root;

private:
    static const QQuickItem* findItem(const QQuickItem* item, const QString& objectName) {
        if (!item->isVisible()) return nullptr;
        if (item->objectName() == objectName) return item;
        for (const QQuickItem* child : item->childItems())
            if (const QQuickItem* found = findItem(child, objectName)) return found;
        return nullptr;
    }
};

} // namespace vexa::test
