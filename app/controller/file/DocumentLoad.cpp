/*
 * Builds the requests that load a document's pages, clips and slide shows. Pictures and clips are
 * asked of the resource model with a start and a completion event. A slide show instead travels as
 * a map inside a FileLoadEvent, which isSlideRequest recognises and startEventOf unpacks.
 */
#include "app/controller/file/DocumentLoad.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/model/IResModel.h"
#include "lib/utils/Logger.h"

namespace vexa::app {

QVariantMap DocumentLoad::slideRequest(const QString& remoteUrl, const EventPtr& startEvent) {
    return {{QStringLiteral("file"), QStringLiteral("ppt")},
            {QStringLiteral("path"), remoteUrl},
            {QStringLiteral("startEvt"), QVariant::fromValue(startEvent)}};
}

// The type must be exactly QVariantMap; other content is refused before its "file" entry is read.
bool DocumentLoad::isSlideRequest(const QVariant& content) {
    return content.metaType() == QMetaType::fromType<QVariantMap>() &&
           content.toMap().value(QStringLiteral("file")).toString() == QLatin1String("ppt");
}

// Yields a null pointer when the content has no "startEvt" entry, so callers must check it.
DocumentLoad::EventPtr DocumentLoad::startEventOf(const QVariant& content) {
    return content.toMap().value(QStringLiteral("startEvt")).value<EventPtr>();
}

// For "a/x.ppt", page 2 and step -1, the result is "a/image/x/2_0.jpg".
QString DocumentLoad::slideImageUrl(const QString& remoteUrl, int page, int step) {
    const int shownStep = step > -1 ? step : 0;
    const qsizetype slash = remoteUrl.lastIndexOf(QLatin1Char('/'));
    qsizetype dot = remoteUrl.lastIndexOf(QLatin1Char('.'));
    // A dot before the last slash belongs to a folder: in "v1.2/lesson" the name has no extension
    // and runs to the end.
    if (dot <= slash) dot = remoteUrl.size();
    const QString name = remoteUrl.mid(slash + 1, dot - slash - 1);
    // The folder is the address up to its last "/": the name may occur earlier in the address too.
    const QString folder = remoteUrl.left(slash + 1);
    return folder + QStringLiteral("image/") + name + QLatin1Char('/') + QString::number(page) +
           QLatin1Char('_') + QString::number(shownStep) + QStringLiteral(".jpg");
}

void DocumentLoad::requestPagePicture(lib::IResModel& res, const QString& address, EventPtr startEvent,
                                      const lib::FileVOPtr& file, const QString& who) {
    if (address.isEmpty()) {
        lib::Logger::error(QStringLiteral("file"),
                           who + QStringLiteral(" no page address for %1").arg(file->id));
        return;
    }
    res.getBitmap(address, {std::move(startEvent), std::make_shared<lib::FileLoadEvent>(
                                                       lib::FileLoadEvent::LOAD_IMAGE_COMPLETE, file)});
}

void DocumentLoad::requestClip(lib::IResModel& res, const QString& address, EventPtr startEvent,
                               const lib::FileVOPtr& file) {
    res.getMovieClip(
        address, {std::move(startEvent),
                  std::make_shared<lib::FileLoadEvent>(lib::FileLoadEvent::LOAD_NORMAL_SWF_COMPLETE, file)});
}

// Asks no model for anything: the caller gets the event back and has to dispatch it.
lib::FileLoadEvent DocumentLoad::slideShowLoad(const lib::FileVOPtr& file, const EventPtr& startEvent) {
    lib::FileLoadEvent request(lib::FileLoadEvent::LOAD_PPT_COMPLETE, file);
    request.setContent(slideRequest(file->remoteUrl, startEvent));
    return request;
}

} // namespace vexa::app
