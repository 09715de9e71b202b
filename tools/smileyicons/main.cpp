// smileyicons ASSETS_DIR [FIXTURES_DIR]
// Writes ASSETS_DIR/smile/<icon>.png (the picker's stills) and ASSETS_DIR/swf/smile/<icon>.swf (a
// zipped two-frame clip package: the picture, then its blink or hop) for every smiley of
// ASSETS_DIR/smiley.xml and magicSmiley.xml, each drawn by what its name means, and with FIXTURES_DIR
// the loader's clip fixtures (a folder package and the same package zipped).
#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <tuple>
#include <zlib.h>

#include "Catalogue.h"

namespace {

QByteArray png(const QImage& image) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QList<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!colours.contains(image.pixel(x, y))) colours.append(image.pixel(x, y));
    // A palette keeps a file of few colours tiny; smooth edges need the full colours.
    if (colours.size() > 256) {
        image.save(&buffer, "PNG", 9);
        return out;
    }
    image.convertToFormat(QImage::Format_Indexed8, colours.toVector(), Qt::AvoidDither)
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

// A stored (uncompressed) zip: PNG frames are compressed already. Fixed times keep it reproducible.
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

// The loader's fixtures keep their plain numbered faces: tests read their colours.
QImage plainFace(int number, bool blink, bool magic) {
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Hard edges keep the palette to a handful of colours, and the files tiny.
    const QColor fill = QColor::fromHsv((number * 137) % 360, magic ? 120 : 170, 250);
    p.setPen(QPen(fill.darker(170), 1.2));
    p.setBrush(fill);
    if (magic) {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 5.0 : 11.5, a = M_PI / 5 * i - M_PI / 2;
            const QPointF pt(12 + r * std::cos(a), 12 + r * std::sin(a));
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.drawPath(star);
    } else {
        p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
    }
    p.setPen(QPen(QColor(40, 30, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(40, 30, 30));
    if (blink) {
        p.drawLine(QPointF(7, 9.5), QPointF(10, 9.5));
        p.drawLine(QPointF(14, 9.5), QPointF(17, 9.5));
    } else {
        p.drawEllipse(QPointF(8.5, 9.5), 1.2, 1.6);
        p.drawEllipse(QPointF(15.5, 9.5), 1.2, 1.6);
    }
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    switch (number % 4) {
    case 0:
        mouth.moveTo(7, 14), mouth.quadTo(12, 20, 17, 14);
        break; // smile
    case 1:
        mouth.moveTo(8, 16), mouth.lineTo(16, 16);
        break; // flat
    case 2:
        mouth.moveTo(7, 18), mouth.quadTo(12, 12, 17, 18);
        break; // frown
    default:
        mouth.addEllipse(QRectF(10, 14, 4, 4));
        break; // open
    }
    p.drawPath(mouth);
    return image;
}

// A smiley's frame: its picture by its name; a magic smiley's sits on a golden badge.
QImage icon(const std::function<void(QPainter&, bool)>& draw, bool second, bool magic) {
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (magic) {
        p.setPen(QPen(QColor(200, 130, 0), 1.2));
        p.setBrush(QColor(255, 236, 150));
        p.drawEllipse(QRectF(0.6, 0.6, 22.8, 22.8));
        p.translate(12, 12);
        p.scale(0.78, 0.78);
        p.translate(-12, -12);
    }
    draw(p, second);
    return image;
}

bool write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray manifest(const QString& scenes, int width = 24, int height = 24, int rate = 6) {
    return QStringLiteral("{\"frameRate\": %1, \"width\": %2, \"height\": %3, \"scenes\": [%4]}\n")
        .arg(rate)
        .arg(width)
        .arg(height)
        .arg(scenes)
        .toUtf8();
}

bool writeIcon(const QString& assets, const QString& name, const std::function<void(QPainter&, bool)>& draw,
               bool magic) {
    const QByteArray open = png(icon(draw, false, magic)), closed = png(icon(draw, true, magic));
    const QByteArray clip =
        zip({{"clip.json", manifest("{\"name\": \"Scene 1\", \"frames\": [\"1.png\", \"1.png\", "
                                    "\"1.png\", \"2.png\"], \"labels\": []}")},
             {"1.png", open},
             {"2.png", closed}});
    return write(assets + "/smile/" + name + ".png", open) &&
           write(assets + "/swf/smile/" + name + ".swf", clip);
}

// Two scenes with labels: enough for the loader's tests to check scenes, labels and frames.
bool writeFixtures(const QString& dir) {
    const QString scenes =
        "{\"name\": \"intro\", \"frames\": [\"a1.png\", \"a2.png\"], "
        "\"labels\": [{\"name\": \"begin\", \"frame\": 1}]}, "
        "{\"name\": \"main\", \"frames\": [\"b1.png\", \"b2.png\", \"b3.png\"], "
        "\"labels\": [{\"name\": \"step1\", \"frame\": 2}, {\"name\": \"end\", \"frame\": 3}]}";
    QList<QPair<QString, QByteArray>> files{{"clip.json", manifest(scenes, 24, 24, 12)}};
    int n = 0;
    for (const char* name : {"a1.png", "a2.png", "b1.png", "b2.png", "b3.png"})
        files.append({name, png(plainFace(n++, false, false))});
    for (const auto& [name, data] : files)
        if (!write(dir + "/clip/lesson.clip/" + name, data)) return false;
    return write(dir + "/clip/lesson.swf", zip(files)) &&
           write(dir + "/clip/broken.swf", "CWS not a package") &&
           write(dir + "/loader/pic.png", png(plainFace(7, false, false)));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: smileyicons ASSETS_DIR [FIXTURES_DIR]");
        return 2;
    }
    const QString assets = QString::fromLocal8Bit(argv[1]);
    // Every entry of both tables gets the picture of its name; a name without one is a mistake.
    for (const auto& [list, nameKey, magic] :
         {std::tuple{"smiley.xml", "str", false}, std::tuple{"magicSmiley.xml", "name", true}}) {
        QFile file(assets + QLatin1Char('/') + QLatin1String(list));
        QDomDocument doc;
        if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file)) {
            qWarning("cannot read %s", qPrintable(file.fileName()));
            return 1;
        }
        for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("icon")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("icon"))) {
            const QString name = e.attribute(QLatin1String(nameKey)),
                          url = e.attribute(QStringLiteral("url"));
            const auto draw = magic ? icons::magicIcon(name) : icons::ordinaryIcon(name);
            if (!draw) {
                qWarning("no picture for the smiley \"%s\" (%s)", qPrintable(name), qPrintable(url));
                return 1;
            }
            if (!writeIcon(assets, url, draw, magic)) return 1;
        }
    }
    if (argc > 2 && !writeFixtures(QString::fromLocal8Bit(argv[2]))) return 1;
    return 0;
}
