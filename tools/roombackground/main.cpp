// Writes the room screen's background (bg.png) into the folder given: white at the top fading to a
// light grey-blue at the bottom, the page colour behind the documents.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: roombackground OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QImage image(1024, 768, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient fade(0, 0, 0, image.height());
    fade.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    fade.setColorAt(1, QColor(0xF2, 0xF4, 0xF7));
    p.fillRect(image.rect(), fade);
    p.end();
    const QString path = out.filePath(QStringLiteral("bg.png"));
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
