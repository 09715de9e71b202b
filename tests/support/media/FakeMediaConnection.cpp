/*
 * Turns the test's requests into connection notices and hands out fake streams and connections.
 * Creation passes ownership to the caller and keeps a raw pointer in a list, so the test can reach
 * objects that the code under test owns. Those pointers are valid only while the owner keeps the
 * object.
 */
#include "support/media/FakeMediaConnection.h"

namespace vexa::test {

using namespace platform::media;

FakeMediaConnection::~FakeMediaConnection() {
    if (destroyed) *destroyed = true;
}

std::unique_ptr<ILiveStream> FakeMediaConnection::createStream() {
    // The stream takes the URI of the latest connect(), which is empty if there was none.
    auto s = std::make_unique<FakeLiveStream>(uri_);
    streams.append(s.get());
    return s;
}

void FakeMediaConnection::emitStatus(ConnectionStatus kind, const QString& description) {
    static const QHash<ConnectionStatus, QString> codes = {
        {ConnectionStatus::Succeeded, MediaNotices::CONNECT_SUCCESS},
        {ConnectionStatus::Closed, MediaNotices::CONNECT_CLOSED},
        {ConnectionStatus::Failed, MediaNotices::CONNECT_FAILED},
        {ConnectionStatus::Rejected, MediaNotices::CONNECT_REJECTED},
        {ConnectionStatus::AppShutdown, MediaNotices::CONNECT_APP_SHUTDOWN},
        {ConnectionStatus::IdleTimeout, MediaNotices::CONNECT_IDLE_TIMEOUT},
        {ConnectionStatus::InvalidApp, MediaNotices::CONNECT_INVALID_APP},
        {ConnectionStatus::BufferTimeReset, MediaNotices::CONNECT_BUFFER_TIME_RESET},
        {ConnectionStatus::NetworkChange, MediaNotices::CONNECT_NETWORK_CHANGE},
    };
    // The flag changes before the listener runs, so a listener that asks connected() sees the new
    // state. Kinds not named here, such as NetworkChange, leave it as it was.
    if (kind == ConnectionStatus::Succeeded) connected_ = true;
    if (kind == ConnectionStatus::Closed || kind == ConnectionStatus::Failed ||
        kind == ConnectionStatus::Rejected)
        connected_ = false;
    // A kind missing from the table is still reported, under this general code.
    const QString code = codes.value(kind, QStringLiteral("NetConnection.Other"));
    if (statusListener)
        statusListener(MediaNotices::connectionNotice(
            code, kind == ConnectionStatus::Succeeded ? QStringLiteral("status") : QStringLiteral("error"),
            description));
}

void FakeMediaConnection::emitIoError(const QString& text) {
    if (errorListener) errorListener({MediaErrorKind::IoError, text});
}

void FakeMediaConnection::call(const QString& method, const QVariantList& args) {
    // Plays the part of a call from the server; without a receiver it is dropped.
    if (callReceiver) callReceiver(method, args);
}

std::unique_ptr<IMediaConnection> FakeMediaFactory::createConnection() {
    auto c = std::make_unique<FakeMediaConnection>();
    connections.append(c.get());
    return c;
}

} // namespace vexa::test
