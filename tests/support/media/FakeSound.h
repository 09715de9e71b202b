#pragma once

#include "platform/media/ISound.h"

#include <QList>
#include <QString>

namespace vexa::test {

// A named sound that plays nothing: it keeps what it was asked, its position is set by the test,
// and fail() reports a load error.
class FakeSound final : public platform::media::ISound {
public:
    struct Play {
        double startMs;
        int loops;
    };

    void load(const QString& source, int bufferMs) override {
        loadedFrom = source;
        loadBufferMs = bufferMs;
    }
    void setErrorListener(ErrorListener listener) override { errorListener_ = std::move(listener); }
    void play(double startMs, int loops) override {
        plays.append({startMs, loops});
        playing = true;
        position_ = startMs;
    }
    void stop() override {
        ++stops;
        playing = false;
    }
    double position() const override { return position_; }
    double length() const override { return lengthMs; }
    void setVolume(double volume) override { volume_ = volume; }
    double volume() const override { return volume_; }

    void setPosition(double ms) { position_ = ms; }
    void fail() {
        if (errorListener_) errorListener_(QStringLiteral("not found"));
    }

    QString loadedFrom;
    int loadBufferMs = 0;
    QList<Play> plays;
    int stops = 0;
    bool playing = false;
    double lengthMs = 1500;

private:
    ErrorListener errorListener_;
    double position_ = 0;
    double volume_ = 1;
};

} // namespace vexa::test
