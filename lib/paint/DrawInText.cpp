/*
 * Runs one text edit at a time: a press on the layer or stage first finishes the text in hand, and
 * a layer press then opens the next, loaded from the element hit or started empty. completeHandler
 * decides from text_ whether to report or remove it.
 */
#include "lib/paint/DrawInText.h"

#include "lib/events/PaintEvent.h"
#include "lib/utils/Logger.h"
#include "lib/utils/TalvorStyle.h"

#include <QFont>
#include <QFontMetricsF>

namespace vexa::lib {

void DrawInText::onInput(CaptureLayer::Input input, QPointF at) {
    if (input == CaptureLayer::Input::StagePress) {
        completeHandler();
        return;
    }
    if (input != CaptureLayer::Input::Press) return; // the release does nothing: editing goes on
    completeHandler();
    if (CaptureLayer::Element* hit = layer_->textAt(at)) {
        current_ = hit->name;
        x_ = static_cast<int>(hit->record.x);
        y_ = static_cast<int>(hit->record.y);
        // Lets newId() give the edited element its old id instead of a new one.
        keptId_ = static_cast<int>(hit->record.paintId);
        pen_ = std::make_shared<PaintStyleVO>(hit->record.style);
        text_ = hit->record.text;
    } else {
        x_ = static_cast<int>(at.x());
        y_ = static_cast<int>(at.y());
        keptId_ = -1;
        text_.clear();
        commonPress(at);
    }
    editing_ = true;
    canDraw_ = true;
}

void DrawInText::completeHandler() {
    // A second call finds nothing open, so no text is reported twice.
    if (!editing_) return;
    editing_ = false;
    canDraw_ = false;
    if (text_.isEmpty()) {
        if (current()) layer_->removeChild(current_);
    } else {
        output();
        Logger::log_y(QStringLiteral("文字ID===>%1").arg(static_cast<int>(record_.paintId)));
        report(PaintEvent::DRAWCOMPLETE, getData());
    }
    current_.clear();
}

QSizeF DrawInText::extent() const {
    QFont font(TalvorStyle::FONT_PAINT_INPUT);
    // QFont needs a pixel size above 0: a thickness of 0.2 on the whiteboard gives 0.6, cut to 0
    // and raised to 1.
    font.setPixelSize(std::max(1, static_cast<int>(fontSize())));
    return QFontMetricsF(font).size(0, text_);
}

} // namespace vexa::lib
