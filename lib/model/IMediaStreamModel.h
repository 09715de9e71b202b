#pragma once

#include <QString>

class QQuickItem;

namespace vexa::lib {

// The player of shared audio and video files (HLS playlists).
class IMediaStreamModel {
public:
    virtual ~IMediaStreamModel() = default;

    virtual void load(const QString& url, QQuickItem* stage = nullptr,
                      const QString& id = QStringLiteral("")) = 0;
    // Seeks only when the target is more than 0.2 s from the current position.
    virtual void seek(double seconds) = 0;
    virtual void setVolume(double volume) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void close() = 0;
    virtual double currentTime() const = 0;
    virtual QString id() const = 0;
};

} // namespace vexa::lib
