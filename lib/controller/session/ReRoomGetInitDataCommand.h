#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IRoomSettingModel.h"
#include "lib/model/vo/FileVO.h"
#include "lib/model/vo/RoomVO.h"
#include "lib/service/parse/room/PackRoomOt_3.h"
#include "lib/service/parse/room/RoomSettingVO.h"

#include <QList>
#include <memory>

namespace vexa::lib {

// A room's initial data: asks for the meeting's users first, then applies the room's focus, setting,
// files, the own role in the room, the shown tab, the focused document and the focused media file.
class ReRoomGetInitDataCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

    PackRoomOt_3 result;
    RoomVOPtr room;
    std::shared_ptr<RoomSettingVO> roomSetting;
    QList<FileVOPtr> files;
    int focusNavigationTab = 0;
    int focusDocument = 0;
    int focusMedia = 0;

protected:
    // False when the reply had no room; nothing was applied.
    bool applied() const { return applied_; }

    // The library's top tabs come with the navigation tabs; the mobile form switches the main view.
    virtual void updateTopTab() {}
    virtual FileVOPtr checkFocuseMedia();
    virtual void openMedia(const FileVOPtr& media);
    virtual FileVOPtr checkFocuseDocument();
    virtual void openFile(const FileVOPtr& document);

private:
    bool applied_ = false;
    std::shared_ptr<IRoomModel> roomModel_;
    std::shared_ptr<IRoomSettingModel> roomSettingModel_;
    std::shared_ptr<IFileModel> fileModel_;
};

} // namespace vexa::lib
