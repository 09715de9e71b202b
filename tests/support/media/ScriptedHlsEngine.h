/*
 * Stands in for a player by recording commands one way and sending notices the other. Playback
 * commands are appended to `calls` as text, which take() returns and clears; they trigger no
 * notice themselves. The test plays the engine's part through manifest(), time(), state() and
 * fail(), which all go through report() to the listener, synchronously on the calling thread.
 */
#pragma once

#include "platform/media/IHlsEngine.h"

#include <QStringList>
#include <QVideoSink>

namespace vexa::test {

// An HLS engine the test drives: it records every call and reports what the test tells it. Its
// position moves only by seek() and by the times the test reports.
class ScriptedHlsEngine final : public platform::media::IHlsEngine {
public:
    // This and the buffer length are kept as plain fields and don't appear in `calls`.
    void setHardwareDecoding(bool on) override { hardwareDecoding = on; }
    void setMaxBufferLength(double s) override { maxBufferLength = s; }
    void load(const QUrl& playlist) override {
        calls << QStringLiteral("load ") + playlist.toString();
        loaded = playlist;
    }
    void play() override { calls << QStringLiteral("play"); }
    void pause() override { calls << QStringLiteral("pause"); }
    void resume() override { calls << QStringLiteral("resume"); }
    void seek(double seconds) override {
        // The text is what tests compare: seek(12.5) is recorded as "seek 12.5".
        calls << QStringLiteral("seek %1").arg(seconds);
        pos = seconds;
    }
    void close() override { calls << QStringLiteral("close"); }
    void setVolume(double volume) override { calls << QStringLiteral("volume %1").arg(volume); }

    double position() const override { return pos; }
    platform::media::HlsLevel startLevel() const override { return level; }
    // The sink stays owned by the engine, so the pointer is good only while the engine lives.
    QVideoSink* videoSink() override { return &sink; }
    void setListener(Listener l) override { listener = std::move(l); }

    void report(platform::media::HlsNotice notice) {
        // Without a listener the notice is dropped, not kept for later.
        if (listener) listener(notice);
    }
    void manifest(double duration, int width = 0, int height = 0) {
        // Set before the notice goes out, so a listener that calls startLevel() from inside it
        // sees the new values.
        level = {duration, width, height};
        report({platform::media::HlsNotice::ManifestLoaded});
    }
    // The engine's media-time notice; the position follows it.
    void time(double seconds) {
        // Updated first, so position() already agrees with the notice when the listener runs.
        pos = seconds;
        platform::media::HlsNotice n{platform::media::HlsNotice::MediaTime};
        n.position = seconds;
        report(n);
    }
    void state(platform::media::HlsState s) {
        platform::media::HlsNotice n{platform::media::HlsNotice::PlaybackState};
        n.state = s;
        report(n);
    }
    void fail(const QString& code, const QString& message) {
        platform::media::HlsNotice n{platform::media::HlsNotice::Error};
        n.code = code;
        n.message = message;
        report(n);
    }
    // Drops the calls seen so far.
    QStringList take() {
        QStringList out = calls;
        calls.clear();
        return out;
    }

    QStringList calls;
    bool hardwareDecoding = false;
    double maxBufferLength = 0;
    QUrl loaded;
    double pos = 0;
    platform::media::HlsLevel level;
    QVideoSink sink;
    Listener listener;
};

} // namespace vexa::test
