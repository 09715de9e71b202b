#pragma once

#include "framework/EventDispatcher.h"
#include "lib/paint/PaintVO.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>

namespace vexa::lib {

// The drawing layer as the capture tools see it: its pointer input (in its own coordinates), the
// presses and moves elsewhere on the stage, and the elements drawn on it, each named by the decimal
// text of its id. Reported elements are raised on events().
class CaptureLayer {
public:
    struct Element {
        QString name;
        PaintVO record;
    };
    enum class Input { Press, Move, Release, StagePress, StageMove };
    using Handler = std::function<void(Input, QPointF)>;

    int listen(Handler handler);
    void unlisten(int id);

    // Pointer input on the layer, and on the stage outside it (points in layer coordinates).
    void press(QPointF at) { deliver(Input::Press, at); }
    void move(QPointF at) { deliver(Input::Move, at); }
    void release(QPointF at) { deliver(Input::Release, at); }
    void stagePress(QPointF at) { deliver(Input::StagePress, at); }
    void stageMove(QPointF at) { deliver(Input::StageMove, at); }

    // Elements on the layer, bottom to top.
    const QList<Element>& elements() const { return elements_; }
    Element* child(const QString& name);
    Element& add(Element element);
    void bringToTop(const QString& name);
    bool removeChild(const QString& name);
    // The topmost text whose box holds the point.
    Element* textAt(QPointF at);

    fw::EventDispatcher& events() { return events_; }

private:
    void deliver(Input input, QPointF at);

    QList<std::pair<int, Handler>> handlers_;
    int nextHandler_ = 1;
    QList<Element> elements_;
    fw::EventDispatcher events_;
};

} // namespace vexa::lib
