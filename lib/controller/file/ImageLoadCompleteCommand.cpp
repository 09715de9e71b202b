/*
 * Checks that the loaded content really is a picture and sends it on unchanged in a LOAD_COMPLETE
 * event. Other content is logged and dropped, so no completion follows from here.
 */
#include "lib/controller/file/ImageLoadCompleteCommand.h"

#include "lib/events/FileLoadEvent.h"
#include "lib/utils/Logger.h"

#include <QImage>

namespace vexa::lib {

void ImageLoadCompleteCommand::execute() {
    const auto& loaded = event<FileLoadEvent>();
    const QVariant content = loaded.content();
    // The type must match exactly, with no conversion from other picture types; a null QImage has
    // the right type but no pixels.
    if (content.metaType() != QMetaType::fromType<QImage>() || content.value<QImage>().isNull()) {
        Logger::log_fc(QStringLiteral("file"), QStringLiteral("ImageLoadCompleteCommand 加载的内容不是图片"));
        Logger::log_fc(QStringLiteral("file"), QStringLiteral("ImageLoadCompleteCommand content: ") +
                                                   QString::fromLatin1(content.typeName()));
        return;
    }
    FileLoadEvent complete(FileLoadEvent::LOAD_COMPLETE, loaded.file);
    complete.setContent(content);
    dispatch(complete);
}

} // namespace vexa::lib
