#pragma once

#include "lib/model/vo/StreamSettingVO.h"

#include <QString>
#include <QVariantMap>

#include <memory>

namespace vexa::platform::media {
class IMediaConnection;
class ILiveStream;
class IMicrophone;
class ICamera;
} // namespace vexa::platform::media

namespace vexa::lib {

// One live stream of the registry: the transport's stream made on one media connection, with the
// settings record last applied and its working state.
class Stream {
public:
    static inline const QString VIDEO = QStringLiteral("video");
    static inline const QString AUDIO = QStringLiteral("audio");
    static inline const QString BOTH = QStringLiteral("both");
    static inline const QString MEDIA = QStringLiteral("media");
    static inline const QString PLAY = QStringLiteral("play");
    static inline const QString PUBLISH = QStringLiteral("publish");
    static inline const QString PAUSE = QStringLiteral("pause");

    // Made on the connection; the connection may go first, the stream then only fails.
    explicit Stream(const std::shared_ptr<platform::media::IMediaConnection>& connection);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // Keeps the record and applies buffer time, audio and video reliability, maximum pause buffer and
    // volume in that order; the first value refused ends it.
    void newSetting(std::shared_ptr<StreamSettingVO> settings);
    void publish(const QString& name);
    void play(const QString& name);
    void pause();
    void resume();
    void togglePause();
    void setVolume(double volume);
    void setBufferTime(double seconds);
    void receiveVideo(bool on);
    void attachAudio(platform::media::IMicrophone* microphone);
    void attachCamera(platform::media::ICamera* camera);
    void stopPlay();
    void close();
    // Gives the stream up for good.
    void distroy();

    bool madeOn(const platform::media::IMediaConnection* connection) const;

    QString id() const { return _settingVO ? _settingVO->streamId : QString(); }
    QString streamType() const { return _settingVO ? _settingVO->streamType : QString(); }
    QString meidaType() const { return _settingVO ? _settingVO->meidaType : QString(); }
    bool isFlv() const { return _settingVO ? _settingVO->isFlv : true; }
    QString remoteId() const { return _settingVO ? _settingVO->remoteId : QString(); }
    const std::shared_ptr<StreamSettingVO>& settingVO() const { return _settingVO; }
    bool paused() const { return _paused; }
    QVariantMap infos() const;

    // Null is idle; "publish", "<kind>_<type>", "pause" or "play" otherwise.
    QString workingOn;

    // The transport's stream, for the video display and the notices.
    platform::media::ILiveStream& live() const { return *live_; }

private:
    std::unique_ptr<platform::media::ILiveStream> live_;
    std::weak_ptr<platform::media::IMediaConnection> connection_;
    const platform::media::IMediaConnection* madeOn_;
    std::shared_ptr<StreamSettingVO> _settingVO;
    bool _paused = false;
};

} // namespace vexa::lib
