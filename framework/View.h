#pragma once

#include "framework/ViewFace.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>

class QQmlEngine;

namespace vexa::fw {

// A screen or part of one: a QQuickItem with a typed face, drawn by a QML look that is created the
// first time the view enters a scene. Entering and leaving the scene is what creates and removes its
// mediator.
class View : public QQuickItem, public virtual ViewFace {
    Q_OBJECT
public:
    explicit View(QString lookUrl = {}, QQuickItem* parent = nullptr);
    ~View() override;

    // The QML engine that builds the looks; without one views have no look (mediator and map tests).
    static void setQmlEngine(QQmlEngine* engine);
    static QQmlEngine* qmlEngineForLooks();

    QQuickItem* look() const { return look_; }
    bool inScene() const { return inScene_; }
    // Adds a child view (or item) on top of the existing children.
    void addChildView(QQuickItem* child);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void loadLook();

    QString lookUrl_;
    QPointer<QQuickItem> look_;
    bool inScene_ = false;
};

} // namespace vexa::fw
