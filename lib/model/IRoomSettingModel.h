#pragma once

#include "lib/service/parse/room/RoomSettingVO.h"

#include <QList>
#include <memory>

namespace vexa::lib {

// One settings record per room. Records are shared: the screen-share handler changes the stored one.
class IRoomSettingModel {
public:
    virtual ~IRoomSettingModel() = default;
    virtual void addRoomSetting(int roomId, std::shared_ptr<RoomSettingVO> vo) = 0;
    virtual std::shared_ptr<RoomSettingVO> getRoomSettingByRoomId(int roomId) const = 0;
    virtual void initRoomsSetting(const QList<std::shared_ptr<RoomSettingVO>>& settings) = 0;
};

} // namespace vexa::lib
