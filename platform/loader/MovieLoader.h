#pragma once

#include "platform/loader/ClipMovie.h"

#include <QByteArray>
#include <QObject>
#include <functional>

namespace vexa::platform {

// Builds a movie from loaded bytes (a zipped clip package) or from a package read from a folder.
// Like the runtime's movie loader it reports from the event loop: first that the first frame is
// ready (the movie may be stopped there before it plays), then that the movie is complete, or that
// the bytes are not a movie. Only package data is read; nothing in it runs.
class MovieLoader : public QObject {
    Q_OBJECT
public:
    explicit MovieLoader(QObject* parent = nullptr)
        : QObject(parent) {}

    void loadBytes(const QByteArray& bytes);
    void loadPackage(ClipPackagePtr package);

    void setOnInit(std::function<void(ClipMovie&)> callback) { onInit_ = std::move(callback); }
    void setOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void setOnError(std::function<void(const QString&)> callback) { onError_ = std::move(callback); }

    // The movie once built; null before, or after unload().
    const ClipMoviePtr& content() const { return movie_; }
    void unload();

private:
    void build(ClipPackagePtr package, const QString& error);

    ClipMoviePtr movie_;
    quint64 generation_ = 0;
    std::function<void(ClipMovie&)> onInit_;
    std::function<void()> onComplete_;
    std::function<void(const QString&)> onError_;
};

} // namespace vexa::platform
