/*
 * Turns the type of a menu button's event into a main-view tab and gives up the teacher's camera
 * for it.
 */
#include "app/controller/menu/MenuTabBtnClick.h"
#include "app/model/IUIModel.h"
#include "lib/constants/TopTabType.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/MenuViewEvent.h"

namespace vexa::app {

using namespace vexa::lib;

void MenuTabBtnClick::resolve() {
    uIModel_ = inject<IUIModel>();
}

void MenuTabBtnClick::execute() {
    const QString& type = rawEvent()->type();
    // One command serves several buttons, so the event type picks the tab; a type that is neither
    // document nor movie falls through to the blackboard.
    const int tab = type == MenuViewEvent::DOCUMENT_BTN_CLICK ? TopTabType::TAB_DOCUMENT
                    : type == MenuViewEvent::MOVIE_BTN_CLICK  ? TopTabType::TAB_MEIDA
                                                              : TopTabType::TAB_BLACKBOARD;
    // Cleared before the dispatch, so a handler that reads the flag finds the camera already off.
    uIModel_->setShowTeacherCamera(false);
    dispatch(MainViewEvent(MainViewEvent::CHANGE_VIEWS_VISIBLE, tab));
}

} // namespace vexa::app
