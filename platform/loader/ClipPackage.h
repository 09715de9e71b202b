#pragma once

#include "platform/loader/ZipArchive.h"

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>
#include <memory>
#include <optional>

namespace vexa::platform {

// What a compiled movie or asset library of the mobile runtime becomes here: data only, never code.
// A package is a folder or a zip archive holding "clip.json" and PNG frames:
//   {"frameRate": 12, "width": 24, "height": 24,
//    "scenes": [{"name": "Scene 1", "frames": ["f1.png", "f2.png"],
//                "labels": [{"name": "start", "frame": 1}]}]}
// Frames count from 1 within their scene, as the movies' frame labels do.
class ClipPackage {
public:
    static inline const QString MANIFEST = QStringLiteral("clip.json");
    // The frame rate a manifest may declare, in frames a second; beyond it the rate is held.
    static constexpr double MIN_FRAME_RATE = 0.01;
    static constexpr double MAX_FRAME_RATE = 60;

    struct FrameLabel {
        QString name;
        int frame = 1;
    };
    struct Scene {
        QString name;
        QStringList frames;
        QList<FrameLabel> labels;
    };

    static std::shared_ptr<const ClipPackage> fromFolder(const QString& folder, QString* error = nullptr);
    static std::shared_ptr<const ClipPackage> fromBytes(const QByteArray& zipBytes, QString* error = nullptr);

    double frameRate() const { return frameRate_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const QList<Scene>& scenes() const { return scenes_; }
    int sceneIndex(const QString& name) const;
    int totalFrames() const;

    // The picture of a frame (scene index, frame from 1); a null image when out of range or unreadable.
    QImage frame(int scene, int frame) const;
    // Any file of the package by its relative name (asset readers keep their own entries beside the
    // frames); nothing for a missing name or one that would leave the package.
    std::optional<QByteArray> file(const QString& name) const;

private:
    static std::shared_ptr<const ClipPackage> parse(std::shared_ptr<ClipPackage> pkg, QString* error);

    QString folder_;
    std::optional<ZipArchive> zip_;
    double frameRate_ = 24;
    int width_ = 0;
    int height_ = 0;
    QList<Scene> scenes_;
};

using ClipPackagePtr = std::shared_ptr<const ClipPackage>;

} // namespace vexa::platform

Q_DECLARE_METATYPE(vexa::platform::ClipPackagePtr)
