/*
 * Raises a general alert with one confirm button when a slide show, media or bitmap batch fails to
 * load. The alert is built here and handed on through AlertEvent; confirming it later dispatches
 * CANCEL_LOADING.
 */
#include "lib/controller/load/LoadingErrorCommand.h"
#include "framework/EventDispatcher.h"
#include "lib/constants/AlertConstants.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/LoadEvent.h"
#include "lib/model/ResModel.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::lib {

void LoadingErrorCommand::execute() {
    const QString& type = event<LoadEvent>().resType;
    if (type != ResModel::RES_PPT && type != ResModel::RES_MC && type != ResModel::RES_BITMAP) return;
    auto vo = std::make_shared<AlertVO>();
    vo->type = AlertConstants::GENERAL;
    vo->closeIsShow = false;
    vo->title = QString(QLatin1String(""));
    vo->depictStr = LanguageUtil::getInstance().getText(346);
    // The button outlives this command: it reaches the bus, not the command.
    fw::EventDispatcher* events = &bus();
    // The callback captures the bus pointer by value, because the local variable is gone by the
    // time the button is pressed.
    vo->typeArr.append(AlertBtnVO(AlertConstants::BUTTON_CONFIRM, [events] {
        events->dispatchEvent(FileLoadEvent(FileLoadEvent::CANCEL_LOADING));
    }));
    dispatch(AlertEvent(AlertEvent::OPEN, vo));
}

} // namespace vexa::lib
