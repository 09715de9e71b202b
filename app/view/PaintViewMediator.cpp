#include "app/view/PaintViewMediator.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/PaintToolEvent.h"
#include "lib/paint/IPaintModel.h"
#include "lib/service/parse/paint/CommandVo.h"

namespace vexa::app {

namespace {
int fileIdOf(const fw::Event& e) {
    if (auto* paint = dynamic_cast<const lib::PaintEvent*>(&e)) return paint->fileId;
    if (auto* tool = dynamic_cast<const lib::PaintToolEvent*>(&e)) return tool->fileId;
    return -1;
}
const QVariant& dataOf(const fw::Event& e) {
    static const QVariant none;
    auto* paint = dynamic_cast<const lib::PaintEvent*>(&e);
    return paint ? paint->data : none;
}
} // namespace

void PaintViewMediator::onPaint(const QString& type, const std::function<void(const fw::Event&)>& act) {
    addContextListener(type, [this, act](const fw::Event& e) {
        if (fileIdOf(e) != view().fileId()) return;
        act(e);
    });
}

void PaintViewMediator::onRegister() {
    auto clear = [this](const fw::Event&) { view().clearPaintSprite(); };
    onPaint(lib::PaintEvent::PAINT_RESET_DATA_CMD, clear);
    onPaint(lib::PaintEvent::PAINT_RESET_CMD, clear);
    onPaint(lib::PaintEvent::PAINT_DRAW_COMPLETE, [this](const fw::Event& e) {
        if (const auto command = dataOf(e).value<lib::CommandVoPtr>())
            view().paintPageChange(command->paints);
    });
    onPaint(lib::PaintEvent::PAINT_PAGE_CHANGLE, [this](const fw::Event& e) {
        if (const auto list = dataOf(e).value<lib::PaintListPtr>()) view().paintPageChange(*list);
    });
    onPaint(lib::PaintEvent::SYNC_PAINT_PAGE, [this](const fw::Event& e) {
        if (auto* paint = dynamic_cast<const lib::PaintEvent*>(&e)) view().setFilePage(paint->filePage);
    });
    onPaint(lib::PaintEvent::PAINT_OPEN_OR_CLOSE,
            [this](const fw::Event& e) { view().setLayerVisible(dataOf(e).toBool()); });
    onPaint(lib::PaintToolEvent::CLOSE_FILE, [this](const fw::Event&) { view().setLayerVisible(false); });
    onPaint(lib::PaintToolEvent::OPEN_FILE, [this](const fw::Event&) { view().setLayerVisible(true); });
}

} // namespace vexa::app
