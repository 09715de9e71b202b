#pragma once

#include "lib/service/parse/room/RoomSettingVO.h"

#include <QList>
#include <QString>
#include <memory>

namespace vexa::lib {

// One settings record per room. Records are shared: the screen-share handler changes the stored one.
class IRoomSettingModel {
public:
    virtual ~IRoomSettingModel() = default;
    virtual void addRoomSetting(int roomId, std::shared_ptr<RoomSettingVO> vo) = 0;
    virtual std::shared_ptr<RoomSettingVO> getRoomSettingByRoomId(int roomId) const = 0;
    virtual void initRoomsSetting(const QList<std::shared_ptr<RoomSettingVO>>& settings) = 0;

    // The screen-share stream this client plays, by the name it was opened under (empty: none). A
    // later notice may carry another name, so the close goes by this one.
    virtual QString playingScreenShare() const = 0;
    virtual void setPlayingScreenShare(const QString& streamName) = 0;
};

} // namespace vexa::lib
