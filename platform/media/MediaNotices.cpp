/*
 * Turns the status codes of a connection or a stream into enum kinds, and packs code, level,
 * description and the full information map into one notice. The forms that take three strings
 * build a map and go through the map forms, so a notice has the same shape whoever raised it.
 * Codes without an entry become Other and still keep their text.
 */
#include "platform/media/MediaNotices.h"

#include <QHash>

namespace vexa::platform::media {

// The match is exact, case included: "IdleTimeOut" is known, while "IdleTimeout" would come out as
// Other. The table is built on the first call and only read afterwards.
ConnectionStatus MediaNotices::connectionStatusOf(const QString& code) {
    static const QHash<QString, ConnectionStatus> kinds = {
        {CONNECT_SUCCESS, ConnectionStatus::Succeeded},
        {CONNECT_CLOSED, ConnectionStatus::Closed},
        {CONNECT_FAILED, ConnectionStatus::Failed},
        {CONNECT_REJECTED, ConnectionStatus::Rejected},
        {CONNECT_APP_SHUTDOWN, ConnectionStatus::AppShutdown},
        {CONNECT_IDLE_TIMEOUT, ConnectionStatus::IdleTimeout},
        {CONNECT_INVALID_APP, ConnectionStatus::InvalidApp},
        {CONNECT_NETWORK_CHANGE, ConnectionStatus::NetworkChange},
        {CONNECT_BUFFER_TIME_RESET, ConnectionStatus::BufferTimeReset},
    };
    // An empty code ends here too, since no entry has an empty key.
    return kinds.value(code, ConnectionStatus::Other);
}

// Seek.Notify and Seek.Start share the kind SeekStart; a caller that must tell them apart has to
// read the notice's code.
StreamStatus MediaNotices::streamStatusOf(const QString& code) {
    static const QHash<QString, StreamStatus> kinds = {
        {QStringLiteral("NetStream.Play.Start"), StreamStatus::PlayStart},
        {QStringLiteral("NetStream.Play.Stop"), StreamStatus::PlayStop},
        {QStringLiteral("NetStream.Play.Reset"), StreamStatus::PlayReset},
        {QStringLiteral("NetStream.Play.Failed"), StreamStatus::PlayFailed},
        {QStringLiteral("NetStream.Play.StreamNotFound"), StreamStatus::StreamNotFound},
        {QStringLiteral("NetStream.Publish.Start"), StreamStatus::PublishStart},
        {QStringLiteral("NetStream.Publish.BadName"), StreamStatus::PublishBadName},
        {QStringLiteral("NetStream.Unpublish.Success"), StreamStatus::UnpublishSuccess},
        {QStringLiteral("NetStream.Play.UnpublishNotify"), StreamStatus::UnpublishNotify},
        {QStringLiteral("NetStream.Play.PublishNotify"), StreamStatus::PublishNotify},
        {QStringLiteral("NetStream.Pause.Notify"), StreamStatus::PauseNotify},
        {QStringLiteral("NetStream.Unpause.Notify"), StreamStatus::UnpauseNotify},
        {QStringLiteral("NetStream.Seek.Notify"), StreamStatus::SeekStart},
        {QStringLiteral("NetStream.Seek.Start"), StreamStatus::SeekStart},
        {QStringLiteral("NetStream.Buffer.Full"), StreamStatus::BufferFull},
        {QStringLiteral("NetStream.Buffer.Empty"), StreamStatus::BufferEmpty},
        {STREAM_DIMENSION_CHANGE, StreamStatus::DimensionChange},
        {STREAM_FAILED, StreamStatus::Failed},
    };
    return kinds.value(code, StreamStatus::Other);
}

// A key that is absent reads as an empty string, so a map without "code" gives a notice of kind
// Other, not a failure.
ConnectionNotice MediaNotices::connectionNotice(const QVariantMap& info) {
    ConnectionNotice n;
    n.code = info.value(QStringLiteral("code")).toString();
    n.level = info.value(QStringLiteral("level")).toString();
    n.description = info.value(QStringLiteral("description")).toString();
    // Kept whole, so fields beyond the three read above still reach the receiver.
    n.info = info;
    n.kind = connectionStatusOf(n.code);
    return n;
}

// The map built here also becomes the notice's `info`, which then holds just these three keys.
ConnectionNotice MediaNotices::connectionNotice(const QString& code, const QString& level,
                                                const QString& description) {
    return connectionNotice(QVariantMap{{QStringLiteral("code"), code},
                                        {QStringLiteral("level"), level},
                                        {QStringLiteral("description"), description}});
}

// Works as connectionNotice does, but with the stream table: a connection code such as
// "NetConnection.Connect.Success" would come out as Other here.
StreamNotice MediaNotices::streamNotice(const QVariantMap& info) {
    StreamNotice n;
    n.code = info.value(QStringLiteral("code")).toString();
    n.level = info.value(QStringLiteral("level")).toString();
    n.description = info.value(QStringLiteral("description")).toString();
    n.info = info;
    // Taken from the string just read, so `kind` and `code` cannot disagree.
    n.kind = streamStatusOf(n.code);
    return n;
}

// Goes through the map form, so a notice raised by the client is sorted by the same table as one
// from the server.
StreamNotice MediaNotices::streamNotice(const QString& code, const QString& level,
                                        const QString& description) {
    return streamNotice(QVariantMap{{QStringLiteral("code"), code},
                                    {QStringLiteral("level"), level},
                                    {QStringLiteral("description"), description}});
}

} // namespace vexa::platform::media
