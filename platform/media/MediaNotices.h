#pragma once

#include <QString>
#include <QVariantMap>

namespace vexa::platform::media {

// The kinds of connection notice the classroom reacts to. The server's status code decides the kind;
// the transport raises Failed, Rejected and Closed itself for what the socket tells it.
enum class ConnectionStatus {
    Succeeded,
    Closed,
    Failed,
    Rejected,
    AppShutdown,
    IdleTimeout,
    InvalidApp,
    BufferTimeReset,
    NetworkChange,
    Other,
};

enum class StreamStatus {
    PlayStart,
    PlayStop,
    PlayReset,
    PlayFailed,
    StreamNotFound,
    PublishStart,
    PublishBadName,
    UnpublishSuccess,
    UnpublishNotify,
    PublishNotify,
    PauseNotify,
    UnpauseNotify,
    SeekStart,
    BufferFull,
    BufferEmpty,
    DimensionChange,
    Failed,
    Other,
};

// What went wrong beside a status notice (the socket's error text, a decoder's complaint).
enum class MediaErrorKind { IoError, SecurityError, AsyncError };

struct MediaError {
    MediaErrorKind kind = MediaErrorKind::IoError;
    QString text;
};

// One status notice as the server (or the transport in its name) gives it.
struct ConnectionNotice {
    ConnectionStatus kind = ConnectionStatus::Other;
    QString code;  // "NetConnection.Connect.Success", ...
    QString level; // "status" or "error"
    QString description;
    QVariantMap info; // the whole information object
};

struct StreamNotice {
    StreamStatus kind = StreamStatus::Other;
    QString code;
    QString level;
    QString description;
    QVariantMap info;
};

class MediaNotices {
public:
    static ConnectionStatus connectionStatusOf(const QString& code);
    static StreamStatus streamStatusOf(const QString& code);
    static ConnectionNotice connectionNotice(const QVariantMap& info);
    static ConnectionNotice connectionNotice(const QString& code, const QString& level,
                                             const QString& description);
    static StreamNotice streamNotice(const QVariantMap& info);
    static StreamNotice streamNotice(const QString& code, const QString& level, const QString& description);

    static inline const QString CONNECT_SUCCESS = QStringLiteral("NetConnection.Connect.Success");
    static inline const QString CONNECT_CLOSED = QStringLiteral("NetConnection.Connect.Closed");
    static inline const QString CONNECT_FAILED = QStringLiteral("NetConnection.Connect.Failed");
    static inline const QString CONNECT_REJECTED = QStringLiteral("NetConnection.Connect.Rejected");
    static inline const QString CONNECT_APP_SHUTDOWN = QStringLiteral("NetConnection.Connect.AppShutdown");
    static inline const QString CONNECT_IDLE_TIMEOUT = QStringLiteral("NetConnection.Connect.IdleTimeOut");
    static inline const QString CONNECT_INVALID_APP = QStringLiteral("NetConnection.Connect.InvalidApp");
    static inline const QString CONNECT_NETWORK_CHANGE =
        QStringLiteral("NetConnection.Connect.NetworkChange");
    static inline const QString CONNECT_BUFFER_TIME_RESET =
        QStringLiteral("NetConnection.Connect.BufferTimeReset");
    static inline const QString STREAM_FAILED = QStringLiteral("NetStream.Failed");
    static inline const QString STREAM_DIMENSION_CHANGE = QStringLiteral("NetStream.Video.DimensionChange");
};

} // namespace vexa::platform::media
