#pragma once

#include "framework/Event.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/model/vo/FileVO.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <memory>

namespace vexa::lib {
class IResModel;
}

namespace vexa::app {

// The slide-show request that the open and sync commands hand to the slide-image command, and the
// slide-image address.
class DocumentLoad {
public:
    using EventPtr = std::shared_ptr<fw::Event>;

    // {"file": "ppt", "path": remote address, "startEvt": the prepared start event}
    static QVariantMap slideRequest(const QString& remoteUrl, const EventPtr& startEvent);
    static bool isSlideRequest(const QVariant& content);
    static EventPtr startEventOf(const QVariant& content);

    // The picture of page P, step S beside the remote slide-show file R: the folder of R (up to its
    // last "/"), then "image/", the file's name without extension, "/", P, "_", S, ".jpg". A step
    // below 0 counts as 0.
    static QString slideImageUrl(const QString& remoteUrl, int page, int step);

    // Asks for the picture of a picture document's page, with its start and image-completion events.
    // A page whose address cannot be built is logged and not asked for: its spinner would never end.
    static void requestPagePicture(lib::IResModel& res, const QString& address, EventPtr startEvent,
                                   const lib::FileVOPtr& file, const QString& who);
    // Asks for an animation clip with its start and clip-completion events.
    static void requestClip(lib::IResModel& res, const QString& address, EventPtr startEvent,
                            const lib::FileVOPtr& file);
    // The slide-show completion the slide-image command answers, carrying the slide request.
    static lib::FileLoadEvent slideShowLoad(const lib::FileVOPtr& file, const EventPtr& startEvent);
};

} // namespace vexa::app

Q_DECLARE_METATYPE(vexa::app::DocumentLoad::EventPtr)
