/*
 * Holds the parts of the model that do more than store a field: the tool lookup, the scale per
 * document and the two updates that are announced as events.
 */
#include "app/model/UIModel.h"
#include "app/event/UIModelEvent.h"
#include "lib/constants/ChatContentType.h"

namespace vexa::app {

int UIModel::getChatType(int toolIndex) const {
    switch (toolIndex) {
    case 1:
        return lib::ChatContentType::CHAT_TYPE_RED_BLOONS;
    case 2:
        return lib::ChatContentType::CHAT_TYPE_BLUE_BLOONS;
    case 3:
        return lib::ChatContentType::CHAT_TYPE_BIAO_ZHU;
    default:
        // Index 0, negative and unknown indexes all end here.
        return lib::ChatContentType::CHAT_TYPE_NORMAL;
    }
}

// Stores before dispatching, so a listener that calls getFileScale already reads the new scale.
void UIModel::setFileScale(int fileId, double scale) {
    fileScales_.insert(fileId, scale);
    UIModelEvent event(UIModelEvent::FILE_SCALE_CHANGED);
    event.fileId = fileId;
    event.scale = scale;
    if (hasContext()) dispatch(event);
}

double UIModel::getFileScale(int fileId) const {
    return fileScales_.value(fileId, unset);
}

void UIModel::updateCabinetViewStatus(double value) {
    UIModelEvent event(UIModelEvent::CABINET_VIEW_STATUS);
    event.value = value;
    if (hasContext()) dispatch(event);
}

} // namespace vexa::app
