/*
 * Reports what happened to a connection, by type string and connection name. Several connections
 * can share the same types, so a listener that cares about one of them has to compare the name.
 */
#pragma once

#include "framework/Event.h"

namespace vexa::lib {

// A media-server connection's outcome, carrying the connection's name ("audioFMS", ...).
class NetConnectEvent final : public fw::EventOf<NetConnectEvent> {
public:
    static inline const QString SUCCESS = QStringLiteral("nc.connect.success");
    static inline const QString ERROR = QStringLiteral("nc.error");
    static inline const QString BUFFER_TIME_RESET = QStringLiteral("nc.BufferTimeReset");
    static inline const QString CONNECT = QStringLiteral("nc.connect");
    static inline const QString FAILED = QStringLiteral("nc.failed");
    static inline const QString NETWORK_CHANGE = QStringLiteral("nc.netWorkChange");

    explicit NetConnectEvent(QString type, QString name = {})
        : EventOf(std::move(type))
        , name(std::move(name)) {}

    QString name;
    // This and uri are empty unless the sender fills them after construction.
    QString streamFarId;
    QString uri;
};

} // namespace vexa::lib
