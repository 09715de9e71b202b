/*
 * Turns whiteboard and tool events into calls on one drawing layer. onRegister() binds each event
 * type to an action, and onPaint() wraps that action in a test of the event's file id. Clearing,
 * drawing, paging and showing or hiding then happen in the view.
 */
#include "app/view/PaintViewMediator.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/PaintToolEvent.h"
#include "lib/paint/IPaintModel.h"
#include "lib/service/parse/paint/CommandVo.h"

namespace vexa::app {

template <class E, class F>
void PaintViewMediator::onPaint(const QString& type, F act) {
    listen<E>(type, [this, act = std::move(act)](const E& e) {
        // The view's file id is read when the event comes, so a layer given another file later
        // follows that file without new listeners.
        if (e.fileId != view().fileId()) return;
        act(e);
    });
}

void PaintViewMediator::onRegister() {
    using lib::PaintEvent;
    using lib::PaintToolEvent;
    auto clear = [this](const PaintEvent&) { view().clearPaintSprite(); };
    onPaint<PaintEvent>(PaintEvent::PAINT_RESET_DATA_CMD, clear);
    onPaint<PaintEvent>(PaintEvent::PAINT_RESET_CMD, clear);
    onPaint<PaintEvent>(PaintEvent::PAINT_DRAW_COMPLETE, [this](const PaintEvent& e) {
        // A payload of another type gives a null pointer from QVariant::value, and the drawing
        // stays as it is.
        if (const auto command = e.data.value<lib::CommandVoPtr>()) view().paintPageChange(command->paints);
    });
    onPaint<PaintEvent>(PaintEvent::PAINT_PAGE_CHANGLE, [this](const PaintEvent& e) {
        if (const auto list = e.data.value<lib::PaintListPtr>()) view().paintPageChange(*list);
    });
    onPaint<PaintEvent>(PaintEvent::SYNC_PAINT_PAGE,
                        [this](const PaintEvent& e) { view().setFilePage(e.filePage); });
    onPaint<PaintEvent>(PaintEvent::PAINT_OPEN_OR_CLOSE,
                        [this](const PaintEvent& e) { view().setLayerVisible(e.data.toBool()); });
    onPaint<PaintToolEvent>(PaintToolEvent::CLOSE_FILE,
                            [this](const PaintToolEvent&) { view().setLayerVisible(false); });
    onPaint<PaintToolEvent>(PaintToolEvent::OPEN_FILE,
                            [this](const PaintToolEvent&) { view().setLayerVisible(true); });
}

} // namespace vexa::app
