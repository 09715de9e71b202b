// Writes the whiteboard's six page backgrounds (draft5001.png to draft5006.png) into the folder
// given: light ruled paper, each page a shade of its own with its number in the bottom corner.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: whiteboardpages OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QColor papers[6] = {{0xFB, 0xFB, 0xF5}, {0xF7, 0xFB, 0xF7}, {0xF7, 0xF9, 0xFD},
                              {0xFD, 0xF8, 0xF4}, {0xF9, 0xF7, 0xFC}, {0xF6, 0xFA, 0xFA}};
    for (int page = 0; page < 6; ++page) {
        QImage image(1024, 768, QImage::Format_RGB32);
        image.fill(papers[page]);
        QPainter p(&image);
        p.setPen(QPen(QColor(0xE3, 0xEC, 0xF5), 1));
        for (int y = 64; y < image.height(); y += 64)
            p.drawLine(0, y, image.width(), y);
        for (int x = 64; x < image.width(); x += 64)
            p.drawLine(x, 0, x, image.height());
        QFont font;
        font.setPixelSize(28);
        p.setFont(font);
        p.setPen(QColor(0xC8, 0xC8, 0xC8));
        p.drawText(QRect(0, 0, image.width() - 16, image.height() - 10), Qt::AlignRight | Qt::AlignBottom,
                   QString::number(page + 1));
        p.end();
        const QString name = QStringLiteral("draft500%1.png").arg(page + 1);
        if (!image.save(out.filePath(name))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
            return 1;
        }
    }
    return 0;
}
