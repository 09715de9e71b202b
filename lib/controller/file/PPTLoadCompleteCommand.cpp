/*
 * Wraps a loaded presentation player in a PPTContainer and announces it with LOAD_COMPLETE for the
 * same file. Without a player or a file it only logs a warning.
 */
#include "lib/controller/file/PPTLoadCompleteCommand.h"

#include "lib/events/FileLoadEvent.h"
#include "lib/utils/Logger.h"
#include "lib/view/IPresentationPlayer.h"
#include "lib/view/PPTContainer.h"

namespace vexa::lib {

void PPTLoadCompleteCommand::execute() {
    const auto& loaded = event<FileLoadEvent>();
    const auto player = loaded.content().value<IPresentationPlayerPtr>();
    if (!player || !loaded.file) {
        Logger::warn(QStringLiteral("PPTLoadCompleteCommand 非ppt文件！"));
        return;
    }
    // Held as the interface pointer, so QVariant stores that type and not PPTContainer's.
    ISwfContainerPtr container = std::make_shared<PPTContainer>(player, loaded.file->id);
    FileLoadEvent complete(FileLoadEvent::LOAD_COMPLETE, loaded.file);
    complete.setContent(QVariant::fromValue(container));
    dispatch(complete);
}

} // namespace vexa::lib
