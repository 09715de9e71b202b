/*
 * Carries the whiteboard's traffic in one class: page changes, undo and redo, style, selection,
 * and finished or deleted drawings. The type string picks the meaning, and one QVariant holds
 * whatever goes with it. A notice tied to a document page also needs the file id and page, which
 * the static builder sets in one call; the plain constructor leaves both at 0.
 */
#pragma once

#include "framework/Event.h"

#include <QString>
#include <QVariant>

namespace vexa::lib {

// Whiteboard notices; `data` is a page number, a drawing-command batch, an element or
// nothing, by type.
class PaintEvent final : public fw::EventOf<PaintEvent> {
public:
    static inline const QString PAINT_DELETE_SELECT_PAINTVO = QStringLiteral("paint_delete_select_paintvo");
    static inline const QString SYNC_PAINT_PAGE = QStringLiteral("sync_paint_page");
    static inline const QString PAINT_DRAW_COMPLETE = QStringLiteral("Paint_draw_complete");
    static inline const QString PAINT_ADD_COMPLETE = QStringLiteral("Paint_add_complete");
    static inline const QString PAINT_RESET_CMD = QStringLiteral("Paint_reset_cmd");
    static inline const QString PAINT_RESET_DATA_CMD = QStringLiteral("paint_reset_Data_cmd");
    // Bind and raise through the constants, not typed text: the strings follow no single letter
    // case, as this one and the lower-case one below it show.
    static inline const QString PAINT_STEP_CHANGE = QStringLiteral("Paint_step_change");
    static inline const QString PAINT_REDO_UNDO = QStringLiteral("paint_redo_undo");
    static inline const QString PAINT_BRUSH_SELECT_CANCEL = QStringLiteral("Paint_Brush_Select_Cancel");
    // Redo and undo each have their own string, apart from the combined PAINT_REDO_UNDO, so a
    // listener bound to one type doesn't hear the others.
    static inline const QString PAINT_REDO = QStringLiteral("paint_redo");
    static inline const QString PAINT_UNDO = QStringLiteral("paint_undo");
    static inline const QString PANGE_STYLE_VO = QStringLiteral("paint_style_vo");
    static inline const QString PANGE_SYTEL_CHANGE = QStringLiteral("pange_sytel_change");
    static inline const QString DASHEDRECT_DELETE = QStringLiteral("DashedRect_Delete");
    static inline const QString PAINT_PAGE_CHANGLE = QStringLiteral("paint_page_changle");
    static inline const QString PAINT_SET_PAGE = QStringLiteral("paint_set_page");
    static inline const QString UPDATE_PAINT_LIST = QStringLiteral("update_paint_list");
    static inline const QString UPDATECOMMANDLIST = QStringLiteral("update_command_list");
    static inline const QString UPDATE_PAINT_ELEMENT = QStringLiteral("update_paint_element");
    static inline const QString PAINT_BG_CHANGE = QStringLiteral("paint_bg_change_mediator");
    static inline const QString DRAWCOMPLETE = QStringLiteral("com.talvor.events.paint.drawComplete");
    static inline const QString TEXTCOMPLETE = QStringLiteral("com.talvor.events.paint.textComplete");
    static inline const QString TEXTEDIT = QStringLiteral("com.talvor.events.paint.textEdit");
    static inline const QString MOVECOMPLETE = QStringLiteral("com.talvor.events.paint.moveComplete");
    static inline const QString CLEAR_PAINT_COMMAND =
        QStringLiteral("com.talvor.events.paint.clearPaintCommand");
    static inline const QString UPDATE_PAINT_PAGE_COUNT = QStringLiteral("Update_Paint_Page_Count");
    static inline const QString DELETE_PAINT_VO = QStringLiteral("delete_paint_vo");
    // On Windows, winnt.h defines DELETE as a macro, so code that includes that header must
    // undefine it before naming this constant.
    static inline const QString DELETE = QStringLiteral("com.talvor.events.paint.delete");
    static inline const QString SELECTED = QStringLiteral("com.talvor.events.paint.selected");
    static inline const QString UN_SELECT_ALL = QStringLiteral("com.talvor.events.paint.unSelectAll");
    static inline const QString SET_PAINT_PAGE_INDEX = QStringLiteral("PaintEvent.set_paint_page_index");
    static inline const QString SET_PAINT_PAGE_TO_MEDIATOR =
        QStringLiteral("PaintEvent.Set_Paint_Page_to_mediator");
    static inline const QString PAINT_OPEN_OR_CLOSE = QStringLiteral("paint_open_or_close");

    explicit PaintEvent(QString type, QVariant data = {})
        : EventOf(std::move(type))
        , data(std::move(data)) {}

    // Builds an event bound to a page, which the constructor can't do. Called with PAINT_SET_PAGE,
    // 5, 2 and no data, it gives fileId 5, filePage 2 and an invalid QVariant. The order is file,
    // then page; both are int, so swapped arguments still compile.
    static PaintEvent of(QString type, int fileId, int filePage, QVariant data = {}) {
        PaintEvent e(std::move(type), std::move(data));
        e.fileId = fileId;
        e.filePage = filePage;
        return e;
    }

    // The held type differs by event type, so a listener must check the type before converting; a
    // failed conversion gives a default value, not an error.
    QVariant data;
    int fileId = 0;
    int filePage = 0;
};

} // namespace vexa::lib
