/*
 * Opens, closes and recycles media streams by stream id and turns what the transport reports into
 * NetStreamEvents. openStream takes the idle stream under the id, else a pooled one of the same
 * connection, else a new one; it applies the settings, hooks the listeners and then publishes or
 * plays. Closing lets go of the device, sets workingOn to null, unhooks the listeners and then
 * closes the stream. A null workingOn is what lets an id be opened again.
 */
#include "lib/model/StreamModel.h"

#include "lib/constants/StreamConst.h"
#include "lib/events/NetStreamEvent.h"
#include "lib/model/Stream.h"
#include "lib/model/SystemModel.h"
#include "lib/utils/Logger.h"
#include "platform/media/IMediaConnection.h"

#include <QRegularExpression>

#include <cmath>

namespace vexa::lib {

using namespace platform::media;

namespace {
const QString kMedia = QStringLiteral("media");

// A text that is not a number counts as 0, so a bad value can only silence or unbuffer a stream.
double wholeNumber(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

// Reads the number a text begins with and ignores the rest, so "2.5s" gives 2.5 where wholeNumber
// gives 0. A text with no leading number, or with one too large for a double, gives 0.
double leadingNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    const auto m = number.match(text);
    if (!m.hasMatch()) return 0;
    const double v = m.captured(0).trimmed().toDouble();
    return std::isfinite(v) ? v : 0;
}
} // namespace

bool StreamModel::isValidStreamName(const QString& name) {
    // The ".." test needs the whole text, since the loop below sees one character at a time: "a.b"
    // passes and "a..b" is refused.
    if (name.isEmpty() || name.size() > kMaxStreamNameLength || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'?' || c == u'#' || c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString StreamModel::printableName(const QString& name) {
    QString out;
    for (const QChar c : name.left(kMaxStreamNameLength)) {
        if (c.category() == QChar::Other_Control || (c.isSpace() && c != u' '))
            out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// The listeners capture this model, and a caller of getStream may still hold a stream, so they
// have to come off before the model goes.
StreamModel::~StreamModel() {
    reset();
}

void StreamModel::openStream(std::shared_ptr<IMediaConnection> connection,
                             std::shared_ptr<StreamSettingVO> settings) {
    if (!settings) return;
    const QString id = settings->streamId;
    if (!isValidStreamName(id)) {
        Logger::error(kMedia, QStringLiteral("stream name refused: ") + printableName(id));
        return;
    }
    std::shared_ptr<Stream> stream = _streamDict.value(id);
    // A non-null workingOn means busy, and the open is dropped. On iOS closeStream leaves the
    // entry here with a null one, and it is then reopened under its id without going through the
    // pool.
    if (stream && !stream->workingOn.isNull()) {
        Logger::error(kMedia, id + QStringLiteral("已存在，未执行open操作， workOn=") + stream->workingOn);
        return;
    }
    if (!stream) {
        for (int i = 0; i < _closedStream.size(); ++i) {
            if (_closedStream.at(i)->madeOn(connection.get())) {
                // Taking it out of the pool keeps one stream from being handed out twice. The scan
                // has to stop here because the indexes have shifted.
                stream = _closedStream.takeAt(i);
                Logger::log_fc(kMedia, QStringLiteral("reuse stream %1").arg(_closedStream.size()));
                break;
            }
        }
    }
    if (!stream) {
        if (!connection) {
            Logger::error(kMedia, QStringLiteral("no connection for stream ") + id);
            return;
        }
        stream = std::make_shared<Stream>(connection);
        Logger::log_fc(kMedia, QStringLiteral("new stream!"));
    }
    // Must come before listen(), which takes the id from the settings record: a pooled stream
    // would otherwise report under its last id. Listening in turn comes before publish or play, so
    // that their first notices are heard.
    stream->newSetting(settings);
    _streamDict.insert(id, stream);
    listen(*stream);

    QString name = id;
    // Only the name given to the transport gets the prefix: a non-FLV video "cam7" is played as
    // "mp4:cam7" but stays filed as "cam7".
    if (!settings->isFlv && settings->meidaType == Stream::VIDEO) name = QStringLiteral("mp4:") + id;
    if (settings->streamType == Stream::PUBLISH) {
        stream->publish(name);
        stream->workingOn = Stream::PUBLISH;
    } else {
        stream->play(name);
        stream->workingOn = settings->meidaType + QStringLiteral("_") + settings->streamType;
    }
}

void StreamModel::detachDevice(Stream& stream) {
    if (stream.streamType() != Stream::PUBLISH) return;
    if (stream.meidaType() == Stream::VIDEO)
        stream.attachCamera(nullptr);
    else
        stream.attachAudio(nullptr);
}

void StreamModel::closeStream(const QString& streamId, bool) {
    const std::shared_ptr<Stream> stream = _streamDict.value(streamId);
    if (!stream) {
        Logger::log_fc(kMedia, QStringLiteral("stream ") + streamId + QStringLiteral(" not found!"));
        return;
    }
    detachDevice(*stream);
    stream->workingOn = QString();
    // Off before the stream is stopped or closed, so notices caused by the closing do not come out
    // as events for this id.
    unlisten(*stream);
    if (SystemModel::IS_IOS) {
        stream->stopPlay();
        stream->setVolume(0);
        return;
    }
    if (stream->meidaType() == Stream::VIDEO && stream->streamType() == Stream::PLAY) {
        stream->distroy();
    } else {
        stream->close();
        _closedStream.append(stream);
    }
    _streamDict.remove(streamId);
    Logger::log_fc(kMedia, QStringLiteral("stream ") + streamId + QStringLiteral(" closed!"));
}

void StreamModel::closeAll(bool clearPool) {
    // A copy of the keys, because closeStream removes entries from the dictionary during the loop.
    const QStringList ids = _streamDict.keys();
    for (const QString& id : ids)
        closeStream(id);
    if (clearPool) {
        for (const auto& pooled : std::as_const(_closedStream))
            pooled->distroy();
        _closedStream.clear();
    }
}

// Full teardown of a stream in use, on iOS too. It leaves the dictionary alone and the caller
// removes the entry, which lets releaseStreamsOf keep its iterator valid.
void StreamModel::discard(Stream& stream) {
    detachDevice(stream);
    stream.workingOn = QString();
    unlisten(stream);
    stream.close();
    stream.distroy();
}

void StreamModel::reset() {
    // The session is over: nothing held or pooled may keep its socket or decoder.
    const auto held = std::move(_streamDict);
    // Both containers are emptied before the first teardown, so a call back into the model
    // meanwhile finds no half-released stream. Pooled streams lost their listeners when they were
    // closed and need only distroy.
    const auto pooled = std::move(_closedStream);
    _streamDict.clear();
    _closedStream.clear();
    for (const auto& stream : held)
        discard(*stream);
    for (const auto& stream : pooled)
        stream->distroy();
}

void StreamModel::releaseStreamsOf(const IMediaConnection* connection) {
    if (!connection) return;
    for (auto it = _streamDict.begin(); it != _streamDict.end();) {
        if (it.value()->madeOn(connection)) {
            discard(*it.value());
            Logger::log_fc(kMedia, QStringLiteral("stream ") + it.key() + QStringLiteral(" released"));
            it = _streamDict.erase(it);
        } else {
            ++it;
        }
    }
    // Backwards, so that taking one out shifts only indexes already visited.
    for (qsizetype i = _closedStream.size() - 1; i >= 0; --i) {
        if (_closedStream.at(i)->madeOn(connection)) _closedStream.takeAt(i)->distroy();
    }
}

void StreamModel::dispose(const QString& streamId) {
    // Held here because closeStream may pool the stream, keep it under its id or drop it. The
    // object is still needed for distroy, and then both containers are cleared of it.
    const std::shared_ptr<Stream> stream = _streamDict.value(streamId);
    if (!stream) return;
    closeStream(streamId);
    stream->distroy();
    _closedStream.removeAll(stream);
    _streamDict.remove(streamId);
}

void StreamModel::togglePause(const QString& streamId) {
    if (const auto stream = _streamDict.value(streamId)) stream->togglePause();
}

void StreamModel::receiveVideo(const QString& streamId, bool on) {
    if (const auto stream = _streamDict.value(streamId)) stream->receiveVideo(on);
}

// Volume needs the whole text to be a number, buffer time only its start. An unknown id or
// property changes nothing but is still logged.
void StreamModel::streamSetting(const QString& streamId, const QString& property, const QString& value) {
    if (const auto stream = _streamDict.value(streamId)) {
        if (property == StreamConst::VOLUME) {
            stream->setVolume(wholeNumber(value));
        } else if (property == StreamConst::BUFF_TIME) {
            Logger::log_fc(QStringLiteral("audio"), QStringLiteral("StreamModel 调语音 bufferTime=") + value);
            stream->setBufferTime(leadingNumber(value));
        }
    }
    Logger::log_fc(kMedia, QStringLiteral("streamSetting %1 %2=%3").arg(streamId, property, value));
}

std::shared_ptr<Stream> StreamModel::getStream(const QString& streamId) const {
    return _streamDict.value(streamId);
}

std::shared_ptr<Stream> StreamModel::attachAudio(const QString& streamId, IMicrophone* microphone) {
    auto stream = _streamDict.value(streamId);
    if (!stream) return nullptr;
    stream->attachAudio(microphone);
    stream->workingOn = stream->meidaType() + QStringLiteral("_") + stream->streamType();
    return stream;
}

std::shared_ptr<Stream> StreamModel::attachCamera(const QString& streamId, ICamera* camera) {
    auto stream = _streamDict.value(streamId);
    if (!stream) return nullptr;
    stream->attachCamera(camera);
    stream->workingOn = stream->meidaType() + QStringLiteral("_") + stream->streamType();
    return stream;
}

void StreamModel::listen(Stream& stream) {
    const QString id = stream.id();
    // Raw, because the Stream owns the live stream that keeps this handler: a shared pointer
    // captured there would keep the Stream alive through itself.
    Stream* raw = &stream;
    stream.live().setStatusListener([this, id, raw](const StreamNotice& n) { onStatus(id, n, *raw); });
    stream.live().setErrorListener([this, id](const MediaError& e) { onError(id, e); });
    stream.live().setPlayStatusListener([](const QVariantMap& info) {
        Logger::error(kMedia,
                      QStringLiteral("onPlayStatus: ") + info.value(QStringLiteral("code")).toString());
    });
    stream.live().setMetaDataListener({});
}

// Has to cover each listener that listen() sets; one left on a pooled stream would go on reporting
// under the old id.
void StreamModel::unlisten(Stream& stream) {
    stream.live().setStatusListener({});
    stream.live().setErrorListener({});
    stream.live().setPlayStatusListener({});
    stream.live().setMetaDataListener({});
}

void StreamModel::onStatus(const QString& id, const StreamNotice& notice, const Stream& stream) {
    const auto& live = stream.live();
    Logger::log_fc(kMedia, QStringLiteral("%1 %2 bufferTime=%3 useJitterBuffer=%4 bufferTimeMax=%5")
                               .arg(id, notice.code)
                               .arg(live.bufferTime())
                               .arg(stream.settingVO() && stream.settingVO()->useJitterBuffer)
                               .arg(stream.settingVO() ? stream.settingVO()->buffertimeMax : 0));
    // Both failures become the same ERROR event; kinds not named here end in the log.
    switch (notice.kind) {
    case StreamStatus::Failed:
    case StreamStatus::PlayFailed:
        dispatch(NetStreamEvent(NetStreamEvent::ERROR, id));
        break;
    case StreamStatus::DimensionChange:
        dispatch(NetStreamEvent(NetStreamEvent::DIMENSIONCHANGE, id));
        break;
    default:
        break;
    }
}

void StreamModel::onError(const QString& id, const MediaError& error) {
    Logger::error(kMedia, QStringLiteral("stream %1 error: %2").arg(id, error.text));
    // Only an I/O error goes out as an event; other kinds are just logged.
    if (error.kind == MediaErrorKind::IoError) dispatch(NetStreamEvent(NetStreamEvent::ERROR, id));
}

} // namespace vexa::lib
