// headpictures <assets folder>: writes heads/man.png, girl.png, teacher.png, none.png and the
// pack's manifest.json naming them manHead, girlHead, teachHead and nohead; and, drawn larger for
// the chat rows and the video area, image/chat_headIcon_man.png, chat_headIcon_woman.png and
// headIcon_moren.png (the default head).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int side = 48;

// A round face on a shoulder arc; `hair` draws the kind's mark above the face. Drawn on a 48 px
// grid scaled to `size`.
// A `round` picture is a disc on a clear ground, for places that show it as it is.
QImage head(QColor background, QColor face, QColor hair, int kind, int size = side, bool round = false) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(round ? QColor(Qt::transparent) : background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(size) / side, double(size) / side);
    if (round) {
        QPainterPath disc;
        disc.addEllipse(QRectF(0, 0, side, side));
        painter.fillPath(disc, background);
        painter.setClipPath(disc);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawEllipse(QRectF(4, 32, 40, 32));  // shoulders
    painter.drawEllipse(QRectF(14, 10, 20, 22)); // face
    painter.setBrush(hair);
    if (kind == 1) { // girl: long hair down both sides
        painter.drawRect(QRectF(11, 12, 5, 20));
        painter.drawRect(QRectF(32, 12, 5, 20));
        painter.drawChord(QRectF(12, 6, 24, 16), 0, 180 * 16);
    } else if (kind == 2) { // teacher: a mortarboard
        QPainterPath cap;
        cap.moveTo(8, 10);
        cap.lineTo(24, 3);
        cap.lineTo(40, 10);
        cap.lineTo(24, 16);
        cap.closeSubpath();
        painter.drawPath(cap);
    } else if (kind == 0) { // man: short hair
        painter.drawChord(QRectF(13, 7, 22, 14), 0, 180 * 16);
    }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: headpictures <assets folder>\n");
        return 2;
    }
    QDir assets(QString::fromLocal8Bit(argv[1]));
    if (!assets.mkpath(QStringLiteral("heads")) || !assets.mkpath(QStringLiteral("image"))) return 1;
    const auto man = [](int size) {
        return head(QColor(0xD6, 0xE9, 0xF5), QColor(0x4A, 0x7F, 0xB0), QColor(0x2B, 0x3A, 0x42), 0, size);
    };
    const auto girl = [](int size) {
        return head(QColor(0xF9, 0xE0, 0xEA), QColor(0xD0, 0x5A, 0x8A), QColor(0x6B, 0x2E, 0x1F), 1, size);
    };
    const auto none = [](int size) {
        return head(QColor(0xEE, 0xEE, 0xEE), QColor(0xB8, 0xB8, 0xB8), QColor(0xB8, 0xB8, 0xB8), 3, size);
    };
    // The video area's default head, in the colours of the plate it lies on.
    const QImage moren =
        head(QColor(0xC8, 0xD3, 0xD9), QColor(0x7F, 0x8F, 0x99), QColor(0x7F, 0x8F, 0x99), 3, 240, true);
    const struct {
        const char* file;
        QImage image;
    } pictures[] = {
        {"heads/man.png", man(side)},
        {"heads/girl.png", girl(side)},
        {"heads/teacher.png",
         head(QColor(0xDF, 0xF2, 0xDC), QColor(0x3F, 0x9A, 0x4A), QColor(0x22, 0x22, 0x22), 2)},
        {"heads/none.png", none(side)},
        {"image/chat_headIcon_man.png", man(120)},
        {"image/chat_headIcon_woman.png", girl(120)},
        {"image/headIcon_moren.png", moren},
    };
    for (const auto& picture : pictures)
        if (!picture.image.save(assets.filePath(QLatin1String(picture.file)))) return 1;
    QFile manifest(assets.filePath(QStringLiteral("heads/manifest.json")));
    if (!manifest.open(QIODevice::WriteOnly)) return 1;
    manifest.write(R"({"images": {"manHead": "man.png", "girlHead": "girl.png", "teachHead": "teacher.png", )"
                   R"("nohead": "none.png"}, "sounds": {}, "clips": {}})"
                   "\n");
    return 0;
}
