/*
 * Carries a request record from its raiser to the sender; the four constant names also exist in
 * PackSystemEvent with other strings, which keeps a request apart from the server's notice of the
 * same name.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/PackCmdInVO.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A system request that carries its prepared packet record; the sender fills the header.
class PackSystemToServerEvent final : public fw::EventOf<PackSystemToServerEvent> {
public:
    static inline const QString CHANGE_SESSION_MODE =
        QStringLiteral("PackSystemToServerEvent.CHANGE_SESSION_MODE");
    static inline const QString RANDOM_SELECT = QStringLiteral("PackSystemToServerEvent.RANDOM_SELECT");
    static inline const QString SYNC_SCREEN_SHARE_ON =
        QStringLiteral("PackSystemToServerEvent.SYNC_SCREEN_SHARE_ON");
    static inline const QString SYNC_VIDEO_LIVE_ON =
        QStringLiteral("PackSystemToServerEvent.SYNC_VIDEO_LIVE_ON");

    explicit PackSystemToServerEvent(QString type, std::shared_ptr<PackCmdInVO> vo = nullptr)
        : EventOf(std::move(type))
        , vo(std::move(vo)) {}

    // Shared with the raiser, so what the sender writes into the header shows in the raiser's
    // record too. It is null when only a type was given.
    std::shared_ptr<PackCmdInVO> vo;
};

} // namespace vexa::lib
