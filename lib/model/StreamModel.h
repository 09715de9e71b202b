#pragma once

#include "framework/Injector.h"
#include "lib/model/IStreamModel.h"

#include <QList>
#include <QMap>

namespace vexa::platform::media {
struct StreamNotice;
struct MediaError;
} // namespace vexa::platform::media

namespace vexa::lib {

// The live streams by stream id. Closed audio, publishing and shared-screen streams wait in a pool,
// oldest first, for the next open on the connection they were made on; played video streams are
// released at once. On iOS a closed stream is only stopped and muted and stays under its id.
class StreamModel final : public fw::Actor, public IStreamModel {
public:
    // Longest stream name a server may hand us. A name is refused only for what could change the
    // address it is played from or the log line it is written in: "/", "?", "#", "..", blanks and
    // control characters.
    static constexpr int kMaxStreamNameLength = 200;
    static bool isValidStreamName(const QString& name);
    // The name as a log line may show it: control characters and line breaks escaped, at most the
    // longest name.
    static QString printableName(const QString& name);

    ~StreamModel() override;

    void openStream(std::shared_ptr<platform::media::IMediaConnection> connection,
                    std::shared_ptr<StreamSettingVO> settings) override;
    void closeStream(const QString& streamId, bool flag = false) override;
    void closeAll(bool clearPool = false) override;
    void reset() override;
    void togglePause(const QString& streamId) override;
    void receiveVideo(const QString& streamId, bool on) override;
    void streamSetting(const QString& streamId, const QString& property, const QString& value) override;
    std::shared_ptr<Stream> getStream(const QString& streamId) const override;
    std::shared_ptr<Stream> attachAudio(const QString& streamId,
                                        platform::media::IMicrophone* microphone) override;
    std::shared_ptr<Stream> attachCamera(const QString& streamId, platform::media::ICamera* camera) override;
    void releaseStreamsOf(const platform::media::IMediaConnection* connection) override;

    // Closes the stream and gives it up for good, pool included.
    void dispose(const QString& streamId);

    int pooledCount() const { return int(_closedStream.size()); }

private:
    void listen(Stream& stream);
    void unlisten(Stream& stream);
    void onStatus(const QString& id, const platform::media::StreamNotice& notice, const Stream& stream);
    void onError(const QString& id, const platform::media::MediaError& error);
    void detachDevice(Stream& stream);
    void discard(Stream& stream);

    QMap<QString, std::shared_ptr<Stream>> _streamDict;
    QList<std::shared_ptr<Stream>> _closedStream;
};

} // namespace vexa::lib
