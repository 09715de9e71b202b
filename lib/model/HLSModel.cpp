/*
 * Passes playback commands to one HLS engine and turns the engine's notices into bus events. Every
 * command reaches the engine through hls(), which sets it up on first use and registers onNotice
 * as its listener. load() only hands over the address: playback starts when the manifest notice
 * arrives and onNotice calls play().
 */
#include "lib/model/HLSModel.h"

#include "lib/events/MediaStreamEvent.h"
#include "lib/events/NetStreamEvent.h"
#include "lib/utils/Logger.h"
#include "platform/media/IHlsEngine.h"

#include <QUrl>
#include <algorithm>
#include <cmath>

namespace vexa::lib {

using platform::media::HlsNotice;
using platform::media::HlsState;

HLSModel::~HLSModel() {
    // The listener holds a bare pointer to this object and the engine is shared, so it must be
    // detached before the object goes.
    if (_hls) _hls->setListener(nullptr);
}

// Const because currentTime() is const and may be the first call to need the engine; hence the
// mutable pointer and the cast below.
platform::media::IHlsEngine& HLSModel::hls() const {
    if (!_hls) {
        _hls = inject<platform::media::IHlsEngine>();
        _hls->setHardwareDecoding(true);
        _hls->setMaxBufferLength(60);
        auto* self = const_cast<HLSModel*>(this);
        _hls->setListener([self](const HlsNotice& notice) { self->onNotice(notice); });
    }
    return *_hls;
}

void HLSModel::load(const QString& url, QQuickItem* /*stage: the engine draws into its own sink*/,
                    const QString& id) {
    hls().load(QUrl(url));
    _id = id;
}

void HLSModel::seek(double seconds) {
    // Without this test a NaN would come out of the clamp below as 0 and rewind the file.
    if (!std::isfinite(seconds)) return;
    const double duration = hls().startLevel().duration;
    // With a duration of 100, a target of 120 becomes 100 and -5 becomes 0; a duration of 0 sets
    // no upper bound.
    seconds = std::max(0.0, duration > 0 ? std::min(seconds, duration) : seconds);
    if (std::abs(currentTime() - seconds) > 0.2) hls().seek(seconds);
}

void HLSModel::setVolume(double volume) {
    if (!std::isfinite(volume)) return;
    hls().setVolume(volume);
}

void HLSModel::pause() {
    hls().pause();
}

void HLSModel::resume() {
    hls().resume();
}

void HLSModel::close() {
    hls().close();
    _id = QStringLiteral("");
}

double HLSModel::currentTime() const {
    return hls().position();
}

void HLSModel::onNotice(const HlsNotice& notice) {
    switch (notice.kind) {
    case HlsNotice::ManifestLoaded: {
        const platform::media::HlsLevel level = hls().startLevel();
        // Listeners get the duration before LOADED, and play() has already been called when LOADED
        // goes out.
        dispatch(NetStreamEvent(NetStreamEvent::DURATION, QString(), level.duration));
        Logger::log_fc(QStringLiteral("media"), QStringLiteral("HLSModel manifest loaded, duration ") +
                                                    QString::number(level.duration));
        hls().play();
        MediaStreamEvent loaded(MediaStreamEvent::LOADED);
        loaded.value = hls().videoSink();
        loaded.info = {{QStringLiteral("width"), level.width}, {QStringLiteral("height"), level.height}};
        dispatch(loaded);
        break;
    }
    case HlsNotice::MediaTime:
        // A repeated position raises no event; _last starts at 0, so an opening notice at 0 is
        // dropped too.
        if (notice.position != _last) {
            _last = notice.position;
            MediaStreamEvent time(MediaStreamEvent::TIME);
            time.time = notice.position;
            dispatch(time);
        }
        break;
    case HlsNotice::PlaybackComplete:
        dispatch(MediaStreamEvent(MediaStreamEvent::END));
        break;
    case HlsNotice::PlaybackState: {
        // Indexed by the state's number, so the order must match HlsState and a new state needs a
        // name here.
        static const char* const names[] = {"IDLE", "LOADING", "PLAYING", "PAUSED"};
        Logger::log_fc(QStringLiteral("media"),
                       QStringLiteral("HLSModel state ") + QLatin1String(names[int(notice.state)]));
        // Idle raises END just as PlaybackComplete does, so listeners get it twice if the engine
        // reports both.
        if (notice.state == HlsState::Idle) dispatch(MediaStreamEvent(MediaStreamEvent::END));
        break;
    }
    case HlsNotice::Id3:
        Logger::log_fc(QStringLiteral("media"),
                       QStringLiteral("HLSModel ID3 tags ") + QString::number(notice.tags.size()));
        break;
    case HlsNotice::Error:
        Logger::error(QStringLiteral("media"), QStringLiteral("HLSModel error ") + notice.code +
                                                   QStringLiteral(": ") + notice.message);
        dispatch(MediaStreamEvent(MediaStreamEvent::ERROR));
        break;
    }
}

} // namespace vexa::lib
