#pragma once

#include "platform/media/IMediaConnection.h"
#include "platform/media/IMediaFactory.h"
#include "support/media/FakeLiveStream.h"

#include <QList>
#include <QStringList>

namespace vexa::test {

// A media connection driven by the test: it records connect and close, and raises the notices the
// test asks for synchronously, as the real one would on a later turn of the loop.
class FakeMediaConnection final : public platform::media::IMediaConnection {
public:
    ~FakeMediaConnection() override;

    void connect(const QString& uri) override {
        uri_ = uri;
        connected_ = false;
        connects << uri;
    }
    bool connected() const override { return connected_; }
    QString uri() const override { return uri_; }
    void close() override {
        ++closes;
        connected_ = false;
    }
    void setStatusListener(StatusListener l) override { statusListener = std::move(l); }
    void setErrorListener(ErrorListener l) override { errorListener = std::move(l); }
    void setCallReceiver(CallReceiver r) override { callReceiver = std::move(r); }
    std::unique_ptr<platform::media::ILiveStream> createStream() override;

    // Raises the notice; a success also sets the connected flag, any of the failures clears it.
    void emitStatus(platform::media::ConnectionStatus kind, const QString& description = {});
    void emitIoError(const QString& text);
    void call(const QString& method, const QVariantList& args = {});

    QStringList connects;
    int closes = 0;
    bool* destroyed = nullptr;
    QList<FakeLiveStream*> streams; // made on it, in order (owned by whoever took them)
    StatusListener statusListener;
    ErrorListener errorListener;
    CallReceiver callReceiver;

private:
    QString uri_;
    bool connected_ = false;
};

// Makes fake connections and keeps a pointer to each.
class FakeMediaFactory final : public platform::media::IMediaFactory {
public:
    std::unique_ptr<platform::media::IMediaConnection> createConnection() override;
    QList<FakeMediaConnection*> connections;
};

} // namespace vexa::test
