/*
 * Loads a clip package from a folder or from zip bytes; both ways end in parse(), which reads the
 * manifest and checks it. A package that comes back has at least one scene, and each scene at
 * least one frame, which ClipMovie relies on when it clamps its playhead. Pictures are decoded
 * only when frame() asks for them. A failed load returns null.
 */
#include "platform/loader/ClipPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace vexa::platform {

namespace {

bool fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

// Entry names are relative and stay inside the package.
bool safeName(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')))
        return false;
    // Cleaning resolves inner steps first: "a/../b.png" becomes "b.png" and passes, while
    // "a/../../b.png" becomes "../b.png" and is refused.
    const QString clean = QDir::cleanPath(name);
    return clean != QLatin1String("..") && !clean.startsWith(QLatin1String("../"));
}

} // namespace

std::shared_ptr<const ClipPackage> ClipPackage::fromFolder(const QString& folder, QString* error) {
    if (!QFileInfo(folder).isDir()) {
        fail(error, QStringLiteral("no clip package at ") + folder);
        return nullptr;
    }
    auto pkg = std::make_shared<ClipPackage>();
    pkg->folder_ = QDir::cleanPath(folder);
    return parse(std::move(pkg), error);
}

std::shared_ptr<const ClipPackage> ClipPackage::fromBytes(const QByteArray& zipBytes, QString* error) {
    if (!ZipArchive::looksLikeZip(zipBytes)) {
        fail(error, QStringLiteral("not a clip package"));
        return nullptr;
    }
    auto zip = ZipArchive::open(zipBytes, error);
    if (!zip) return nullptr;
    auto pkg = std::make_shared<ClipPackage>();
    pkg->zip_ = std::move(zip);
    return parse(std::move(pkg), error);
}

// The caller must have set folder_ or zip_ already, because file() reads the manifest from
// whichever is there.
std::shared_ptr<const ClipPackage> ClipPackage::parse(std::shared_ptr<ClipPackage> pkg, QString* error) {
    const auto manifest = pkg->file(MANIFEST);
    if (!manifest) {
        fail(error, QStringLiteral("clip package without ") + MANIFEST);
        return nullptr;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(*manifest, &parseError);
    if (!doc.isObject()) {
        fail(error, QStringLiteral("unreadable clip manifest: ") + parseError.errorString());
        return nullptr;
    }
    const QJsonObject root = doc.object();
    pkg->frameRate_ = root.value(QLatin1String("frameRate")).toDouble(24);
    // Zero or a negative rate counts as none and becomes 24, as a missing or non-numeric one does
    // above.
    if (!(pkg->frameRate_ > 0)) pkg->frameRate_ = 24;
    // Every frame is a turn of the main loop: a package cannot ask for more than a screen shows.
    pkg->frameRate_ = std::clamp(pkg->frameRate_, MIN_FRAME_RATE, MAX_FRAME_RATE);
    // A missing size reads as 0, which makes ClipMovie fall back to the first frame's size.
    pkg->width_ = root.value(QLatin1String("width")).toInt();
    pkg->height_ = root.value(QLatin1String("height")).toInt();
    for (const QJsonValue sv : root.value(QLatin1String("scenes")).toArray()) {
        const QJsonObject so = sv.toObject();
        Scene scene;
        scene.name = so.value(QLatin1String("name")).toString();
        for (const QJsonValue fv : so.value(QLatin1String("frames")).toArray()) {
            const QString name = fv.toString();
            // One absent frame fails the whole package. An entry that is not a string reads as an
            // empty name, which safeName() refuses, so it fails too. Only presence is checked
            // here, not the picture's content.
            if (!safeName(name) ||
                !(pkg->zip_ ? pkg->zip_->contains(name)
                            : QFileInfo(pkg->folder_ + QLatin1Char('/') + name).isFile())) {
                fail(error, QStringLiteral("clip frame missing: ") + name);
                return nullptr;
            }
            scene.frames.append(name);
        }
        for (const QJsonValue lv : so.value(QLatin1String("labels")).toArray()) {
            const QJsonObject lo = lv.toObject();
            const int frame = lo.value(QLatin1String("frame")).toInt();
            // Labels are read after the frames because this check needs their count. In a scene of
            // 10 frames, labels at 0 or 11 are dropped without an error, and so is one that names
            // no frame, since that reads as 0.
            if (frame >= 1 && frame <= scene.frames.size())
                scene.labels.append({lo.value(QLatin1String("name")).toString(), frame});
        }
        if (scene.frames.isEmpty()) {
            fail(error, QStringLiteral("clip scene without frames: ") + scene.name);
            return nullptr;
        }
        pkg->scenes_.append(scene);
    }
    if (pkg->scenes_.isEmpty()) {
        fail(error, QStringLiteral("clip package without scenes"));
        return nullptr;
    }
    return pkg;
}

// When scenes share a name the first one is found; -1 means none has it.
int ClipPackage::sceneIndex(const QString& name) const {
    for (int i = 0; i < scenes_.size(); ++i)
        if (scenes_.at(i).name == name) return i;
    return -1;
}

int ClipPackage::totalFrames() const {
    int n = 0;
    for (const auto& s : scenes_)
        n += int(s.frames.size());
    return n;
}

// The scene counts from 0 and the frame from 1, hence the -1 below. A position out of range gives
// a null image, and nothing is cached, so each call reads and decodes again.
QImage ClipPackage::frame(int scene, int frame) const {
    if (scene < 0 || scene >= scenes_.size()) return {};
    const QStringList& frames = scenes_.at(scene).frames;
    if (frame < 1 || frame > frames.size()) return {};
    const auto bytes = file(frames.at(frame - 1));
    // Bytes without the PNG signature are turned away before decoding, and naming the format keeps
    // Qt from trying its other image readers.
    if (!bytes || !bytes->startsWith("\x89PNG")) return {};
    return QImage::fromData(*bytes, "PNG");
}

// The name is checked before either source is read, so ".." cannot lead out of the folder. An
// empty file in a folder gives an empty array, whereas nullopt means a refused name or a file that
// would not open.
std::optional<QByteArray> ClipPackage::file(const QString& name) const {
    if (!safeName(name)) return std::nullopt;
    if (zip_) return zip_->read(name);
    QFile f(folder_ + QLatin1Char('/') + QDir::cleanPath(name));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

} // namespace vexa::platform
