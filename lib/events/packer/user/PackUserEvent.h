/*
 * Carries three kinds of participant notice through one base class pointer; the listener reads the
 * type string to learn the kind and then asks outAs for the matching record.
 */
#pragma once

#include "framework/Event.h"
#include "lib/service/parse/user/IPackUserOut.h"
#include "lib/service/parse/user/PackUserOut_15.h"
#include "lib/service/parse/user/PackUserOut_16.h"
#include "lib/service/parse/user/PackUserOut_2.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A participant's leave, hand or focus from the server; `out` is a PackUserOut_2, _15 or _16.
class PackUserEvent final : public fw::EventOf<PackUserEvent> {
public:
    static inline const QString PACK_USER_LEAVE_ROOM =
        QStringLiteral("com.talvor.events.packer.user.PackUserEvent.packUserLeaveRoom");
    static inline const QString SYNC_USER_HANDS_UP =
        QStringLiteral("com.talvor.events.packer.user.PackUserEvent.syncUserHandsUp");
    static inline const QString SET_FOCUS_USER =
        QStringLiteral("com.talvor.events.packer.user.PackUserEvent.setFocusUser");

    PackUserEvent(QString type, std::shared_ptr<IPackUserOut> out)
        : EventOf(std::move(type))
        , out(std::move(out)) {}

    // Gives the record as the type R the caller expects, sharing ownership with the event. The
    // result is null when out is null or holds another record, for example when a PackUserOut_15
    // is asked for as PackUserOut_2, so test it before use.
    template <class R>
    std::shared_ptr<R> outAs() const {
        return std::dynamic_pointer_cast<R>(out);
    }

    std::shared_ptr<IPackUserOut> out;
};

} // namespace vexa::lib
