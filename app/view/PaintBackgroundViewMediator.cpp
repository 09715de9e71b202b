/*
 * Handles a background change and a reset alike, setting the page's picture for events that carry
 * the blackboard's file id.
 */
#include "app/view/PaintBackgroundViewMediator.h"
#include "lib/constants/FilePaintConstant.h"
#include "lib/events/PaintEvent.h"

namespace vexa::app {

void PaintBackgroundViewMediator::onRegister() {
    auto show = [this](const lib::PaintEvent& paint) {
        if (paint.fileId != lib::FilePaintConstant::BLACKBOARD_FILE_ID) return;
        // An event without data falls back to page 0.
        view().setPaintBg(paint.data.isValid() ? paint.data.toInt() : 0);
    };
    listen<lib::PaintEvent>(lib::PaintEvent::PAINT_BG_CHANGE, show);
    listen<lib::PaintEvent>(lib::PaintEvent::PAINT_RESET_CMD, show);
}

} // namespace vexa::app
