// vexa-demo-document DIR LANGUAGE
// Draws the demo lesson's two-page picture document into DIR/page1.png and DIR/page2.png (800 x 600):
// three lettered fruits to name, then apples to count, with titles in LANGUAGE (cn or en).
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

namespace {

// Every offset is a multiple of r from the centre c, so the shape scales as a whole; only the pen
// widths stay fixed. With r = 75 at y = 285 the dip at the top lies at 232.5 and the lowest points
// at 360.
void apple(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(QColor(120, 20, 20), 3));
    p.setBrush(QColor(214, 40, 40));
    QPainterPath body;
    body.moveTo(c + QPointF(0, -r * 0.7));
    // The two cubics mirror each other, one for each side, and the short curve between them makes
    // the notch at the bottom. The last one ends where the path began, so the outline needs no
    // explicit close.
    body.cubicTo(c + QPointF(r * 0.9, -r * 1.25), c + QPointF(r * 1.45, r * 0.3), c + QPointF(r * 0.2, r));
    body.quadTo(c + QPointF(0, r * 0.85), c + QPointF(-r * 0.2, r));
    body.cubicTo(c + QPointF(-r * 1.45, r * 0.3), c + QPointF(-r * 0.9, -r * 1.25), c + QPointF(0, -r * 0.7));
    p.drawPath(body);
    p.setPen(QPen(QColor(90, 60, 20), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, -r * 0.7), c + QPointF(r * 0.12, -r * 1.15));
    p.setPen(QPen(QColor(30, 100, 30), 2));
    p.setBrush(QColor(70, 160, 60));
    p.drawEllipse(QRectF(c.x() + r * 0.1, c.y() - r * 1.25, r * 0.55, r * 0.28));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QRectF(c.x() - r * 0.6, c.y() - r * 0.35, r * 0.3, r * 0.45));
}

void banana(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(QColor(150, 110, 10), 3));
    p.setBrush(QColor(250, 210, 50));
    QPainterPath b;
    b.moveTo(c + QPointF(-r, -r * 0.55));
    // The first curve bows far down for the outer edge; the second comes back with a shallower
    // bend, and the gap between them is the crescent. Closing the path draws the short blunt end
    // at the upper left.
    b.quadTo(c + QPointF(-r * 0.4, r * 0.95), c + QPointF(r * 1.05, -r * 0.1));
    b.quadTo(c + QPointF(-r * 0.15, r * 0.45), c + QPointF(-r * 0.8, -r * 0.7));
    b.closeSubpath();
    p.drawPath(b);
    p.setPen(QPen(QColor(90, 60, 20), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-r * 0.9, -r * 0.65), c + QPointF(-r * 0.95, -r * 0.85));
}

void orange(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(QColor(170, 80, 0), 3));
    p.setBrush(QColor(250, 140, 20));
    p.drawEllipse(c, r * 0.95, r * 0.95);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 100, 0));
    // The angles come from i alone, so the dots look scattered but fall in the same places on each
    // run. At most about 0.67 r from the centre, they stay inside the 0.95 r disc.
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(c + QPointF(std::cos(i) * r * 0.5, std::sin(i * 1.7) * r * 0.45), 3, 3);
    p.setPen(QPen(QColor(30, 100, 30), 2));
    p.setBrush(QColor(70, 160, 60));
    p.drawEllipse(QRectF(c.x() - r * 0.05, c.y() - r * 1.15, r * 0.5, r * 0.25));
}

QImage page(const QString& title, const QColor& band) {
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(QColor(255, 253, 244));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, 800, 96), band);
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(48);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 800, 96), Qt::AlignCenter, title);
    p.setPen(QPen(band, 6));
    p.setBrush(Qt::NoBrush);
    // The 6-pixel pen is centred on the rectangle's edge, so an inset of 3 makes the frame cover
    // pixels 0 to 6 and end flush with the image.
    p.drawRect(QRectF(3, 3, 794, 594));
    return image;
}

void letter(QPainter& p, QPointF c, const QString& text) {
    QFont f(QStringLiteral("Noto Sans"));
    f.setPixelSize(44);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QPen(QColor(60, 60, 60), 3));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(c, 32, 32);
    p.drawText(QRectF(c.x() - 32, c.y() - 32, 64, 64), Qt::AlignCenter, text);
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before the application object is made, since that loads the platform plugin;
    // offscreen lets the tool draw text without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: vexa-demo-document DIR cn|en\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // Any value other than "en" gives the Chinese titles.
    const bool en = QString::fromLocal8Bit(argv[2]) == QLatin1String("en");
    QDir().mkpath(dir);

    QImage first = page(en ? QStringLiteral("Fruit") : QStringLiteral("认识水果"), QColor(46, 125, 200));
    {
        // The block ends the painter before the image is saved.
        QPainter p(&first);
        p.setRenderHint(QPainter::Antialiasing);
        apple(p, {200, 285}, 75);
        banana(p, {400, 290}, 85);
        orange(p, {600, 290}, 78);
        letter(p, {200, 470}, QStringLiteral("A"));
        letter(p, {400, 470}, QStringLiteral("B"));
        letter(p, {600, 470}, QStringLiteral("C"));
    }
    QImage second = page(en ? QStringLiteral("How many apples?") : QStringLiteral("数一数：有几个苹果？"),
                         QColor(56, 142, 60));
    {
        QPainter p(&second);
        p.setRenderHint(QPainter::Antialiasing);
        // The centres fall at 160, 320, 480 and 640, even about the page's middle at 400.
        for (int i = 0; i < 4; ++i)
            apple(p, {160.0 + i * 160, 305}, 62);
    }
    if (!first.save(dir + "/page1.png") || !second.save(dir + "/page2.png")) {
        std::fprintf(stderr, "cannot write the pages into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
