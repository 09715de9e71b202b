/*
 * Filters out records with nothing to show, then keeps one text field per sprite in step with the
 * record's text and style. A record for an element already shown rewrites its field rather than
 * adding another.
 */
#include "lib/paint/DrawOutText.h"
#include "lib/paint/PaintTextField.h"
#include "lib/utils/TalvorStyle.h"

namespace vexa::lib {

void DrawOutText::setData(const PaintVOPtr& record) {
    // A delete still removes the element whatever its text; any other record without text is
    // ignored.
    if (record && record->text.isEmpty() && record->cmdType != 2) return;
    BaseDrawOut::setData(record);
}

void DrawOutText::draw() {
    // A thickness of 8 gives size 8 on a document and 24 on the whiteboard.
    const double size = isDoc_ ? style_.thickness : style_.thickness * 3;
    auto label =
        std::dynamic_pointer_cast<PaintTextField>(sprite_->getChildByName(QStringLiteral("text_label")));
    if (!label) {
        label = std::make_shared<PaintTextField>();
        label->name = QStringLiteral("text_label");
        label->setFormat(TalvorStyle::FONT_PAINT_INPUT, size, style_.color);
        sprite_->addChild(label);
    } else {
        label->setFormat(TalvorStyle::FONT_PAINT_INPUT, size, style_.color);
    }
    label->alpha = style_.alpha;
    label->setText(record_->text);
}

} // namespace vexa::lib
