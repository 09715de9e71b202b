/*
 * Declares a store of one shared settings record per room, plus the stream name of the screen
 * share being played.
 */
#pragma once

#include "lib/model/IRoomSettingModel.h"

#include <QHash>

namespace vexa::lib {

class RoomSettingModel final : public IRoomSettingModel {
public:
    void addRoomSetting(int roomId, std::shared_ptr<RoomSettingVO> vo) override;
    std::shared_ptr<RoomSettingVO> getRoomSettingByRoomId(int roomId) const override;
    // Adds to what is stored; rooms absent from the list keep their records.
    void initRoomsSetting(const QList<std::shared_ptr<RoomSettingVO>>& settings) override;
    QString playingScreenShare() const override { return playingScreenShare_; }
    void setPlayingScreenShare(const QString& streamName) override { playingScreenShare_ = streamName; }

private:
    QHash<int, std::shared_ptr<RoomSettingVO>> settings_;
    QString playingScreenShare_;
};

} // namespace vexa::lib
