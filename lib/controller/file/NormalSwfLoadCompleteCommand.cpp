/*
 * Marks a loaded animation's document as complete and announces it with LOAD_COMPLETE. A movie
 * clip is wrapped in a kidsAnmContainer first; other content is passed on as it came. An event
 * without a document is logged and dropped.
 */
#include "lib/controller/file/NormalSwfLoadCompleteCommand.h"

#include "lib/events/FileLoadEvent.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/utils/Logger.h"
#include "lib/view/kidsAnmContainer.h"
#include "platform/ITimerService.h"

namespace vexa::lib {

void NormalSwfLoadCompleteCommand::resolve() {
    timerService_ = inject<platform::ITimerService>();
}

void NormalSwfLoadCompleteCommand::execute() {
    const auto& loaded = event<FileLoadEvent>();
    const auto doc = std::dynamic_pointer_cast<DocumentVO>(loaded.file);
    if (!doc) {
        Logger::log_fc(QStringLiteral("file"),
                       QStringLiteral("NormalSwfLoadCompleteCommand without a document"));
        return;
    }
    // The mark may stand anywhere in the name: "a_tl_2.swf" counts as well.
    doc->isKids = doc->fileName.contains(QLatin1String("_tl"));
    doc->loadCompleted = true;

    FileLoadEvent complete(FileLoadEvent::LOAD_COMPLETE, doc);
    const QVariant content = loaded.content();
    if (const auto clip = content.value<platform::ClipMoviePtr>()) {
        // The variable has the interface's pointer type because QVariant stores the static type,
        // and a reader has to ask for the same one.
        const ISwfContainerPtr container =
            std::make_shared<kidsAnmContainer>(clip, doc->id, timerService_.get());
        complete.setContent(QVariant::fromValue(container));
    } else {
        complete.setContent(content);
    }
    dispatch(complete);
}

} // namespace vexa::lib
