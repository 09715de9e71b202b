/*
 * Pins the text behind each event type constant listed in one table. Event types are plain
 * strings, so a changed letter still compiles, and a listener that spells the type out would
 * simply stop hearing the event. The table pairs a constant with its text written out by hand, and
 * a single test walks the rows and compares the two. A new constant is covered once it has a row
 * here, and a deliberate change of text has to be made in both places.
 */
#include "lib/events/AlertEvent.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/events/ChatOutPanelEvent.h"
#include "lib/events/ChatToolBarViewEvent.h"
#include "lib/events/ChatViewEvent.h"
#include "lib/events/FileEvent.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/FileModelEvent.h"
#include "lib/events/FileModelUpdatePageNumEvent.h"
#include "lib/events/FileModelUpdateTotalPageEvent.h"
#include "lib/events/HeadIconEvent.h"
#include "lib/events/LibCountDownIngEvent.h"
#include "lib/events/LibEndTheVoteEvent.h"
#include "lib/events/LibTheVoteStartEvent.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/MenuViewEvent.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/RoomModelEvent.h"
#include "lib/events/RootEvent.h"
#include "lib/events/ScreenRotationStatusEvent.h"
#include "lib/events/ScreenShareEvent.h"
#include "lib/events/TopStatusContainerEvent.h"
#include "lib/events/VideoViewEvent.h"
#include "lib/events/WaitingViewEvent.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>

using namespace vexa;
using namespace vexa::lib;

namespace {

// One expectation: a constant and the text it must hold. The text cannot be worked out from the
// constant's name, which is why it is spelled out in each row. AlertEvent alone uses three
// different prefixes, VideoViewEvent::SHOW_TEACHER ends in SHOW_TEACHER_HEAD, and
// FileModelUpdatePageNumEvent::UPDATE_PAGE_NUM carries FileModelEvent.UPDATE_PAGE. PANGE_STYLE_VO
// reads paint_style_vo while PANGE_SYTEL_CHANGE keeps its pange. Evening out such a row to match
// its neighbours would make the test fail, or hide a real change if the constant were altered
// along with it.
struct TypeRow {
    // A reference, not a copy, because the table is a namespace-scope object. If a constant is
    // defined in another source file, C++ does not fix which of the two is initialized first, and
    // copying a QString that is not yet constructed would be undefined. Binding a reference reads
    // nothing, so the string is first looked at when the test runs, after static initialization.
    // Keep this a reference if the struct grows.
    const QString& constant;
    // Kept as a plain literal, which needs no construction at startup and lives as long as the
    // program. It becomes a QString only inside the test.
    const char* text;
};

// The texts as the bindings and subscriptions match them, misspellings included.
const TypeRow typeRows[] = {
    {AlertEvent::OPEN, "event.AlertEvent.Open"},
    {AlertEvent::CLOSE, "view.event.AlertEvent.remove"},
    {AlertEvent::EXTEND_ALERT, "com.events.view.alert.AlertEvent.extendAlert"},
    {TopStatusContainerEvent::UPDATE_GROUP_BTN, "com.events.view.top.TopStatusContainerEvent.updateGroupBtn"},
    {TopStatusContainerEvent::CHANGE_ROOM_CLICK,
     "com.events.view.top.TopStatusContainerEvent.changeRoomClick"},
    {TopStatusContainerEvent::SHOW_OR_HIDE_CHAT_CLICK,
     "com.events.view.top.TopStatusContainerEvent.showOrHideChatClick"},
    {TopStatusContainerEvent::AUTO_HIDE_POPUP, "com.events.view.top.TopStatusContainerEvent.autoHidePopup"},
    {TopStatusContainerEvent::SHOW_TOPVIEW, "com.events.view.top.TopStatusContainerEvent.showTopview"},
    {TopStatusContainerEvent::HIDE_TOPVIEW, "com.events.view.top.TopStatusContainerEvent.hideTopview"},
    {RootEvent::KEYBOARD_UP, "com.events.view.RootEvent.keyBoardUp"},
    {RootEvent::SOFTKEYBOARD, "com.events.view.RootEvent.softkeyBoard"},
    {MainViewEvent::CHANGE_VIEWS_VISIBLE, "com.event.view.MainViewEvent.changeViewsVisible"},
    {MainViewEvent::SHOW_VIDEO_VIEW, "com.event.view.MainViewEvent.showVideoView"},
    {MainViewEvent::UPDATE_BG, "com.event.view.MainViewEvent.updateBg"},
    {MainViewEvent::SWIPE_RIGHT, "com.event.view.MainViewEvent.swipeRight"},
    {MainViewEvent::SWIPE_LEFT, "com.event.view.MainViewEvent.swipeLeft"},
    {MainViewEvent::SWIPE_UP, "com.event.view.MainViewEvent.swipeUp"},
    {MainViewEvent::SWIPE_DOWN, "com.event.view.MainViewEvent.swipeDown"},
    {VideoViewEvent::HIDE_TEACHER_VIDEO, "com.event.view.VideoViewEvent.HIDE_TEACHER_VIDEO"},
    {VideoViewEvent::SHOW_BG, "com.event.view.VideoViewEvent.SHOW_BG"},
    {VideoViewEvent::SHOW_TEACHER, "com.event.view.VideoViewEvent.SHOW_TEACHER_HEAD"},
    {VideoViewEvent::REMOVE_TEACHER, "com.event.view.VideoViewEvent.REMOVE_TEACHER"},
    {VideoViewEvent::UPDATE_BTNS_VISIBLE, "com.event.view.VideoViewEvent.UPDATE_BTNS_VISIBLE"},
    {WaitingViewEvent::SHOW_WAITING, "com.event.view.WaitingViewEvent.SHOW_WAITING"},
    {WaitingViewEvent::TELL_OTHER_SHOW, "com.event.view.WaitingViewEvent.TELL_OTHER_SHOW"},
    {WaitingViewEvent::TELL_OTHER_CLOSE, "com.event.view.WaitingViewEvent.TELL_OTHER_CLOSE"},
    {ScreenRotationStatusEvent::ISROTATION, "Event.ScreenRotationStatusEvent.ISROTATION"},
    {MenuViewEvent::SOUNDBTN_CLICK, "event.MenuEvent.SOUNDBTN_CLICK"},
    {MenuViewEvent::HANDERUPBTN_CLICK, "event.MenuEvent.HANDERUPBTN_CLICK"},
    {MenuViewEvent::TEACHER_CAM_CLICK, "event.MenuEvent.TEACHER_CAM_CLICK"},
    {MenuViewEvent::DOCUMENT_BTN_CLICK, "event.MenuEvent.DOCUMENT_BTN_CLICK"},
    {MenuViewEvent::MOVIE_BTN_CLICK, "event.MenuEvent.MOVIE_BTN_CLICK"},
    {MenuViewEvent::BLACKBORD_CLICK, "event.MenuEvent.BLACKBORD_CLICK"},
    {MenuViewEvent::SHOW_HANDSUP_BTN, "event.MenuEvent.SHOW_HANDSUP_BTN"},
    {MenuViewEvent::HIDE_HANDSUP_BTN, "event.MenuEvent.HIDE_HANDSUP_BTN"},
    {ChatInputPanelEvent::SUBMIT, "com.events.view.chat.ChatInputPanelEvent.submit"},
    {ChatInputPanelEvent::UPDATA_CHAT_TYPE, "event.ChatInputPanelEvent.UPDATA_CHAT_TYPE"},
    {ChatInputPanelEvent::INIT_SMILE_XML, "event.ChatInputPanelEvent.INIT_SMILE_XML"},
    {ChatOutPanelEvent::RECEIVE, "com.events.view.chat.ChatOutPanelEvent.RECEIVE"},
    {ChatOutPanelEvent::ONLY_LOOK_TEARCH, "event.ChatOutputPanelEvent.ONLY_LOOK_TEARCH"},
    {ChatOutPanelEvent::CLEAR, "com.events.view.chat.ChatOutPanelEvent.clear"},
    {ChatOutPanelEvent::INIT_LAGEVAGE, "com.events.view.chat.ChatOutPanelEvent.INIT_LAGEVAGE"},
    {ChatToolBarViewEvent::CLICK_SMILEYBTN, "event.chatToolBarViewEvent.Click_SmileyBtn"},
    {ChatToolBarViewEvent::CLICK_MAGICBTN, "event.chatToolBarViewEvent.Click_MagicBtn"},
    {ChatToolBarViewEvent::CLICK_SAVEBTN, "event.chatToolBarViewEvent.Click_Save"},
    {ChatToolBarViewEvent::CLICK_FONTBTN, "event.chatToolBarViewEvent.Click_FontBtn"},
    {ChatToolBarViewEvent::CLICK_SEARCHBTN, "event.chatToolBarViewEvent.Click_SearchBtn"},
    {ChatToolBarViewEvent::UPDATA_BTN, "event.chatToolBarViewEvent.Updata_Btn"},
    {ChatToolBarViewEvent::CLICK_ROST_BTN, "event.chatToolBarViewEvent.CLICK_ROST_BTN"},
    {ChatToolBarViewEvent::CLICK_LAUGH_BTN, "event.chatToolBarViewEvent.CLICK_LAUGH_BTN"},
    {ChatToolBarViewEvent::ITEM_DEL_CLICK, "event.chatToolBarViewEvent.ITEM_DEL_CLICK"},
    {ChatToolBarViewEvent::SMILE_ITEM_CLICK, "event.chatToolBarViewEvent.SMILE_ITEM_CLICK"},
    {ChatToolBarViewEvent::BIAO_ZHU_UPDATA_BTN, "event.chatToolBarViewEvent.BIAO_ZHU_UPDATA_BTN"},
    {ChatToolBarViewEvent::NEED_ENABLED_CHAT, "event.chatToolBarViewEvent.needEnabledChat"},
    {ChatToolBarViewEvent::NEED_ENABLED_MAGIC, "event.chatToolBarViewEvent.needEnabledMagic"},
    {ChatViewEvent::INPUT_ENABLED, "com.talvor.events.chat.ChatViewEvent.enabled"},
    {ChatViewEvent::INPUT_DIS_ENABLED, "com.talvor.events.chat.ChatViewEvent.disEnabled"},
    {FileEvent::OPEN, "com.talvor.file.events.FileEvent.open"},
    {FileEvent::CLOSE, "com.talvor.file.events.FileEvent.close"},
    {FileEvent::SYNC, "com.talvor.file.events.FileEvent.sync"},
    {FileEvent::DELETE, "com.talvor.file.events.FileEvent.delete"},
    {FileLoadEvent::LOAD_START, "com.talvor.file.events.FileLoadEvent.loadStart"},
    {FileLoadEvent::LOAD_COMPLETE, "com.talvor.file.events.FileLoadEvent.loadComplete"},
    {FileLoadEvent::CANCEL_LOADING, "com.talvor.file.events.FileLoadEvent.cancelLoading"},
    {FileLoadEvent::LOAD_NORMAL_SWF_COMPLETE, "com.talvor.file.events.FileLoadEvent.loadNormalSwfComplete"},
    {FileLoadEvent::LOAD_PPT_COMPLETE, "com.talvor.file.events.FileLoadEvent.loadPPtComplete"},
    {FileLoadEvent::LOAD_IMAGE_COMPLETE, "com.talvor.file.events.FileLoadEvent.loadImageComplete"},
    {ScreenShareEvent::SYNC_SCREEN_SHARE, "com.talvor.events.system.ScrrenShareEvent.SYNC_SCREEN_SHARE"},
    {ScreenShareEvent::OPEN_SCREEN_SHARE, "com.talvor.events.system.ScrrenShareEvent.OPEN_SCREEN_SHARE"},
    {RoomModelEvent::ADD_ROOM, "com.talvor.events.model.RoomModelEvent.addRoom"},
    {RoomModelEvent::DELETE_ROOM, "com.talvor.events.model.RoomModelEvent.deleteRoom"},
    {RoomModelEvent::UPDATE_ROOM_LIST, "com.talvor.events.model.RoomModelEvent.udpateRoomList"},
    {HeadIconEvent::UPDATE_PHOTO, "com.talvor.events.view.HeadIconEvent.UPDATE_PHOTO"},
    {HeadIconEvent::ISSHOW_HEADICON_BLUR, "com.talvor.events.view.HeadIconEvent.ISSHOW_HEADICON_BLUR"},
    {LibCountDownIngEvent::OPEN_COUNT_ING, "event.LibCountDownIngEvent.OPEN_COUNT_ING"},
    {LibTheVoteStartEvent::RETURN_START_THEVOTE, "event.lib.LibTheVoteStartEvent.RETURN_START_THEVOTE"},
    {LibEndTheVoteEvent::END_THEVOTE, "event.LibEndTheVoteEvent.END_THEVOTE"},
    {PaintEvent::PAINT_DELETE_SELECT_PAINTVO, "paint_delete_select_paintvo"},
    {PaintEvent::SYNC_PAINT_PAGE, "sync_paint_page"},
    {PaintEvent::PAINT_DRAW_COMPLETE, "Paint_draw_complete"},
    {PaintEvent::PAINT_ADD_COMPLETE, "Paint_add_complete"},
    {PaintEvent::PAINT_RESET_CMD, "Paint_reset_cmd"},
    {PaintEvent::PAINT_RESET_DATA_CMD, "paint_reset_Data_cmd"},
    {PaintEvent::PAINT_STEP_CHANGE, "Paint_step_change"},
    {PaintEvent::PAINT_REDO_UNDO, "paint_redo_undo"},
    {PaintEvent::PAINT_BRUSH_SELECT_CANCEL, "Paint_Brush_Select_Cancel"},
    {PaintEvent::PAINT_REDO, "paint_redo"},
    {PaintEvent::PAINT_UNDO, "paint_undo"},
    {PaintEvent::PANGE_STYLE_VO, "paint_style_vo"},
    {PaintEvent::PANGE_SYTEL_CHANGE, "pange_sytel_change"},
    {PaintEvent::DASHEDRECT_DELETE, "DashedRect_Delete"},
    {PaintEvent::PAINT_PAGE_CHANGLE, "paint_page_changle"},
    {PaintEvent::PAINT_SET_PAGE, "paint_set_page"},
    {PaintEvent::UPDATE_PAINT_LIST, "update_paint_list"},
    {PaintEvent::UPDATECOMMANDLIST, "update_command_list"},
    {PaintEvent::UPDATE_PAINT_ELEMENT, "update_paint_element"},
    {PaintEvent::PAINT_BG_CHANGE, "paint_bg_change_mediator"},
    {PaintEvent::DRAWCOMPLETE, "com.talvor.events.paint.drawComplete"},
    {PaintEvent::TEXTCOMPLETE, "com.talvor.events.paint.textComplete"},
    {PaintEvent::TEXTEDIT, "com.talvor.events.paint.textEdit"},
    {PaintEvent::MOVECOMPLETE, "com.talvor.events.paint.moveComplete"},
    {PaintEvent::CLEAR_PAINT_COMMAND, "com.talvor.events.paint.clearPaintCommand"},
    {PaintEvent::UPDATE_PAINT_PAGE_COUNT, "Update_Paint_Page_Count"},
    {PaintEvent::DELETE_PAINT_VO, "delete_paint_vo"},
    {PaintEvent::DELETE, "com.talvor.events.paint.delete"},
    {PaintEvent::SELECTED, "com.talvor.events.paint.selected"},
    {PaintEvent::UN_SELECT_ALL, "com.talvor.events.paint.unSelectAll"},
    {PaintEvent::SET_PAINT_PAGE_INDEX, "PaintEvent.set_paint_page_index"},
    {PaintEvent::SET_PAINT_PAGE_TO_MEDIATOR, "PaintEvent.Set_Paint_Page_to_mediator"},
    {PaintEvent::PAINT_OPEN_OR_CLOSE, "paint_open_or_close"},
    {FileModelEvent::UPDATE, "com.talvor.file.events.FileModelEvent.update"},
    {FileModelEvent::UPDATE_STATUS, "com.talvor.file.events.FileModelEvent.updateStatus"},
    {FileModelEvent::ADD_FILES, "com.talvor.file.events.FileModelEvent.addFiles"},
    {FileModelEvent::REMOVE_FILE, "com.talvor.file.events.FileModelEvent.removeFiles"},
    {FileModelEvent::ADD_TEMP_FILE, "com.talvor.file.events.FileModelEvent.addTempFile"},
    {FileModelEvent::REMOVE_TEMP_FILE, "com.talvor.file.events.FileModelEvent.removeTempFile"},
    {FileModelEvent::FILE_OWNER_CHANGE, "com.talvor.file.events.FileModelEvent.fileOwnerChange"},
    {FileModelUpdatePageNumEvent::UPDATE_PAGE_NUM, "com.talvor.file.events.FileModelEvent.UPDATE_PAGE"},
    {FileModelUpdateTotalPageEvent::UPDATE_TOTAL_PAGE_NUM,
     "com.talvor.file.events.FileModelEvent.updateTotalPage"},
};

// The comparison is exact and case-sensitive, which matters because the texts mix their cases:
// Paint_reset_cmd stands next to paint_reset_Data_cmd, and Paint_draw_complete next to
// sync_paint_page. A row that differs only in one capital fails. Only the text is checked; no
// event is created or dispatched, so the payload fields of these classes are outside this test.
TEST(BusEventTypes, EveryConstantCarriesItsExactText) {
    // The loop takes its bounds from the array, so a new row is picked up without a count to keep
    // in step. EXPECT rather than ASSERT lets it go on after a mismatch, so one run reports all
    // the texts that have changed and not just the first.
    for (const TypeRow& row : typeRows)
        EXPECT_EQ(row.constant, QString::fromUtf8(row.text));
}

} // namespace
