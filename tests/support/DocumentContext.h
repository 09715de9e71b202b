#pragma once

#include "app/controller/BootstrapCommands.h"
#include "app/model/UIModel.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/packer/file/PackFileSyncFileStateEvent.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "support/FakeResModel.h"
#include "support/JoinRoadContext.h"

namespace vexa::test {

// The session models, the real file table and the client's whole command table, with a resource
// model that only records: the own participant 3001 in room 1, documents below "http://docs/m1/".
class DocumentContext : public JoinRoadContext {
public:
    DocumentContext() {
        injector.mapSingletonOf<app::IUIModel, app::UIModel>();
        injector.mapValue<lib::IResModel>(res);
        app::BootstrapCommands::run(commands);
        signIn(3001, lib::UserRoleType::MEMBER, 1);
        ownRoom = room(1, 1001);
        rooms()->addRoom(ownRoom);
        files()->setFilepath(QStringLiteral("http://docs/m1/"));
    }

    // A document of the room's list: `steps` is its slideStr (empty: no step table).
    lib::DocumentVOPtr document(int id, int fileType, int pages, const QString& steps = {}) {
        auto doc = std::make_shared<lib::DocumentVO>();
        doc->id = id;
        doc->fileType = fileType;
        doc->fileName = QStringLiteral("doc%1").arg(id);
        doc->totalPageNum = pages;
        doc->slideStr = steps;
        doc->pathUrl = QStringLiteral("d%1/0.png").arg(id);
        for (int p = 0; p < pages; ++p)
            doc->pagePicUrls.append(QStringLiteral("p%1.jpg").arg(p));
        listed.append(doc);
        files()->initFiles(listed);
        return doc;
    }
    // The teacher's document state (file command 3).
    void state(int id, int status, int page, int frame, int totalFrames = 0, int totalPages = -1,
               int opener = 1001) {
        lib::PackFileCmdOt_3 s;
        s.id = id;
        s.status = status;
        s.currentPage = page;
        s.currentFrame = frame;
        s.totalFrames = totalFrames;
        const auto doc = std::dynamic_pointer_cast<lib::DocumentVO>(files()->getFile(id));
        s.totalPageNum = totalPages >= 0 ? totalPages : (doc ? doc->totalPageNum : 0);
        s.openUserId = opener;
        bus.dispatchEvent(
            lib::PackFileSyncFileStateEvent(lib::PackFileSyncFileStateEvent::SYNC_FILE_STATE, s));
    }
    int focus() const { return ownRoom->focusDocumentId; }

    std::shared_ptr<FakeResModel> res = std::make_shared<FakeResModel>();
    lib::RoomVOPtr ownRoom;
    QList<lib::FileVOPtr> listed;
};

} // namespace vexa::test
