// documentclips FIXTURES_DIR
// Writes FIXTURES_DIR/documents/scenes.swf and labels.swf, two zipped clip packages (12 frames a
// second, 32 x 24) that stand for the teacher's animation documents:
//   scenes.swf: three scenes, "intro" (2 frames), "p1" (12 frames), "p2" (3 frames): two pages by
//               scene; every scene is drawn in a colour of its own.
//   labels.swf: two scenes, "Scene 1" (1 frame) and "Scene 2" (70 frames) with the labels "a" at
//               frame 1, "b" at 40 and "c" at 60: three pages by label; each page's frames are drawn
//               in a colour of their own.
//   steps.swf:  three scenes, "intro" (1 frame), "p1" and "p2" (four frames each): two pages by scene,
//               four steps a page, every frame in a colour of its own.
// A frame picture is a flat colour with a white mark, so a test can tell scenes, pages and steps apart
// by a pixel.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <zlib.h>

namespace {

QByteArray png(const QColor& colour) {
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(colour);
    QPainter(&image).fillRect(2, 2, 4, 4, Qt::white);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_Indexed8, {colour.rgb(), QColor(Qt::white).rgb()}, Qt::AvoidDither)
        .save(&buffer, "PNG", 9);
    return out;
}

void le16(QByteArray& b, quint16 v) {
    b.append(char(v & 0xff)).append(char(v >> 8));
}
void le32(QByteArray& b, quint32 v) {
    le16(b, quint16(v & 0xffff));
    le16(b, quint16(v >> 16));
}

// A stored (uncompressed) zip with fixed times, so the output is reproducible.
QByteArray zip(const QList<QPair<QString, QByteArray>>& files) {
    QByteArray out, dir;
    for (const auto& [name, data] : files) {
        const QByteArray n = name.toUtf8();
        const quint32 crc = crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()));
        const quint32 offset = quint32(out.size());
        le32(out, 0x04034b50);
        le16(out, 20), le16(out, 0), le16(out, 0), le16(out, 0), le16(out, 0x21);
        le32(out, crc), le32(out, quint32(data.size())), le32(out, quint32(data.size()));
        le16(out, quint16(n.size())), le16(out, 0);
        out += n + data;
        le32(dir, 0x02014b50);
        le16(dir, 20), le16(dir, 20), le16(dir, 0), le16(dir, 0), le16(dir, 0), le16(dir, 0x21);
        le32(dir, crc), le32(dir, quint32(data.size())), le32(dir, quint32(data.size()));
        le16(dir, quint16(n.size())), le16(dir, 0), le16(dir, 0), le16(dir, 0), le16(dir, 0);
        le32(dir, 0), le32(dir, offset);
        dir += n;
    }
    const quint32 dirAt = quint32(out.size());
    out += dir;
    le32(out, 0x06054b50);
    le16(out, 0), le16(out, 0), le16(out, quint16(files.size())), le16(out, quint16(files.size()));
    le32(out, quint32(dir.size())), le32(out, dirAt), le16(out, 0);
    return out;
}

struct Run {
    QString picture; // file name inside the package
    int frames;
};
struct Scene {
    QString name;
    QList<Run> runs;
    QList<QPair<QString, int>> labels;
};

QByteArray package(const QList<Scene>& scenes, const QList<QPair<QString, QColor>>& pictures) {
    QJsonArray sceneList;
    for (const Scene& s : scenes) {
        QJsonArray frames, labels;
        for (const Run& r : s.runs)
            for (int i = 0; i < r.frames; ++i)
                frames.append(r.picture);
        for (const auto& [name, frame] : s.labels)
            labels.append(QJsonObject{{"name", name}, {"frame", frame}});
        sceneList.append(QJsonObject{{"name", s.name}, {"frames", frames}, {"labels", labels}});
    }
    const QJsonObject manifest{{"frameRate", 12}, {"width", 32}, {"height", 24}, {"scenes", sceneList}};
    QList<QPair<QString, QByteArray>> files{
        {"clip.json", QJsonDocument(manifest).toJson(QJsonDocument::Compact)}};
    for (const auto& [name, colour] : pictures)
        files.append({name, png(colour)});
    return zip(files);
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(bytes);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: documentclips FIXTURES_DIR");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/documents");
    QDir().mkpath(dir);

    const QByteArray scenes = package(
        {{"intro", {{"grey.png", 2}}, {}}, {"p1", {{"red.png", 12}}, {}}, {"p2", {{"green.png", 3}}, {}}},
        {{"grey.png", QColor(128, 128, 128)},
         {"red.png", QColor(220, 0, 0)},
         {"green.png", QColor(0, 200, 0)}});
    const QByteArray labels = package({{"Scene 1", {{"grey.png", 1}}, {}},
                                       {"Scene 2",
                                        {{"red.png", 39}, {"green.png", 20}, {"blue.png", 11}},
                                        {{"a", 1}, {"b", 40}, {"c", 60}}}},
                                      {{"grey.png", QColor(128, 128, 128)},
                                       {"red.png", QColor(220, 0, 0)},
                                       {"green.png", QColor(0, 200, 0)},
                                       {"blue.png", QColor(0, 0, 230)}});
    const QByteArray steps =
        package({{"intro", {{"grey.png", 1}}, {}},
                 {"p1", {{"p1s1.png", 1}, {"p1s2.png", 1}, {"p1s3.png", 1}, {"p1s4.png", 1}}, {}},
                 {"p2", {{"p2s1.png", 1}, {"p2s2.png", 1}, {"p2s3.png", 1}, {"p2s4.png", 1}}, {}}},
                {{"grey.png", QColor(128, 128, 128)},
                 {"p1s1.png", QColor(220, 0, 0)},
                 {"p1s2.png", QColor(240, 140, 0)},
                 {"p1s3.png", QColor(230, 220, 0)},
                 {"p1s4.png", QColor(200, 0, 200)},
                 {"p2s1.png", QColor(0, 200, 0)},
                 {"p2s2.png", QColor(0, 200, 200)},
                 {"p2s3.png", QColor(0, 0, 230)},
                 {"p2s4.png", QColor(120, 60, 20)}});
    if (!write(dir + "/scenes.swf", scenes) || !write(dir + "/labels.swf", labels) ||
        !write(dir + "/steps.swf", steps))
        return 1;
    return 0;
}
