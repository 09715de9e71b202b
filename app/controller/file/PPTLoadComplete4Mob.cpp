/*
 * Works out the picture address of a slide show's current slide and step, requests that bitmap,
 * then has the file model update the current page for the view. Anything that is not a slide
 * request with a DocumentVO is logged and dropped.
 */
#include "app/controller/file/PPTLoadComplete4Mob.h"

#include "app/controller/file/DocumentLoad.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IResModel.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/utils/Logger.h"

namespace vexa::app {

using namespace lib;

void PPTLoadComplete4Mob::resolve() {
    resModel_ = inject<IResModel>();
    fileModel_ = inject<IFileModel>();
}

void PPTLoadComplete4Mob::execute() {
    const auto& request = event<FileLoadEvent>();
    const auto doc = std::dynamic_pointer_cast<DocumentVO>(request.file);
    if (!DocumentLoad::isSlideRequest(request.content()) || !doc) {
        Logger::log_fc(QStringLiteral("file"), QStringLiteral("PPTLoadComplete4Mob 加载的文件非ppt文件！"));
        return;
    }
    auto complete = std::make_shared<FileLoadEvent>(FileLoadEvent::LOAD_IMAGE_COMPLETE, doc);
    DocumentLoad::EventPtr start = DocumentLoad::startEventOf(request.content());
    // The start event carried by the request is reused; a new LOAD_START is made only when the
    // request holds none.
    if (!start) start = std::make_shared<FileLoadEvent>(FileLoadEvent::LOAD_START, doc);
    // The cursor is read now, not taken from the request, so a step made in the meantime decides
    // which picture is loaded.
    const QString address = DocumentLoad::slideImageUrl(doc->remoteUrl, doc->currentPage, doc->currentFrame);
    Logger::log_fc(QStringLiteral("file"),
                   QStringLiteral("PPTLoadComplete4Mob id=%1 url=%2").arg(doc->id).arg(address));
    resModel_->getBitmap(address, {start, complete});
    fileModel_->updateFileCurrentPage2View(doc->id);
}

} // namespace vexa::app
