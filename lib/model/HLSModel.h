#pragma once

#include "framework/Injector.h"
#include "lib/model/IMediaStreamModel.h"

#include <QString>
#include <memory>

namespace vexa::platform::media {
class IHlsEngine;
struct HlsNotice;
} // namespace vexa::platform::media

namespace vexa::lib {

// Plays the one shared audio or video file on the platform's HLS engine and reports what happens on
// the bus: "duration", "stream.loaded", "stream.time", "stream.end" and the error notice. Made once;
// the engine is taken on first use.
class HLSModel : public fw::Actor, public IMediaStreamModel {
public:
    ~HLSModel() override;

    void load(const QString& url, QQuickItem* stage = nullptr,
              const QString& id = QStringLiteral("")) override;
    void seek(double seconds) override;
    void setVolume(double volume) override;
    void pause() override;
    void resume() override;
    void close() override;
    double currentTime() const override;
    QString id() const override { return _id; }

private:
    platform::media::IHlsEngine& hls() const;
    void onNotice(const platform::media::HlsNotice& notice);

    mutable std::shared_ptr<platform::media::IHlsEngine> _hls;
    double _last = 0;
    QString _id;
};

} // namespace vexa::lib
