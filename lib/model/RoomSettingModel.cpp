/*
 * Files settings by room id, writing that id into the record; a second record for a room replaces
 * the first, null records are skipped, and an unknown room gives null.
 */
#include "lib/model/RoomSettingModel.h"

namespace vexa::lib {

void RoomSettingModel::addRoomSetting(int roomId, std::shared_ptr<RoomSettingVO> vo) {
    if (!vo) return;
    vo->roomId = roomId;
    settings_.emplace(roomId, std::move(vo));
}

std::shared_ptr<RoomSettingVO> RoomSettingModel::getRoomSettingByRoomId(int roomId) const {
    return settings_.value(roomId);
}

void RoomSettingModel::initRoomsSetting(const QList<std::shared_ptr<RoomSettingVO>>& settings) {
    for (const auto& vo : settings)
        if (vo) addRoomSetting(vo->roomId, vo);
}

} // namespace vexa::lib
