/*
 * Times seven ways of drawing the same 2,000 open lines of 16 points with QPainter on a 540 x 405
 * picture, through a scale that maps a 2048 x 1536 canvas onto it. The lines are built once; each
 * way is a callable that run() applies to all of them in five passes, printing the quickest.
 */
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    std::vector<QPolygonF> lines;
    for (int n = 0; n < 2000; ++n) {
        // Positions repeat from run to run and keep the lines on the canvas: x stays below 1940,
        // and a line is 90 wide.
        const double x = 40 + (n * 97) % 1900, y = 40 + (n * 61) % 1400;
        QPolygonF poly;
        // A zigzag: y offsets start 0, 28, 12, 40 and never pass 40.
        for (int p = 0; p < 16; ++p) poly << QPointF(x + p * 6, y + ((p * 7) % 11) * 4);
        lines.push_back(poly);
    }
    auto run = [&](const char* name, auto&& draw) {
        QImage img(540, 405, QImage::Format_ARGB32_Premultiplied);
        double best = 1e9;
        for (int r = 0; r < 5; ++r) {
            img.fill(Qt::transparent);
            // Starts after the fill, so clearing is not counted, but opening and ending the
            // painter is.
            QElapsedTimer t; t.start();
            QPainter p(&img); p.setRenderHint(QPainter::Antialiasing); p.scale(540.0/2048, 405.0/1536);
            for (auto& l : lines) draw(p, l);
            p.end();
            best = std::min(best, t.nsecsElapsed() / 1e6);
        }
        // Milliseconds per pass to microseconds per line: 8 ms prints 4.00.
        std::printf("%s: %.2f us\n", name, best * 1000 / 2000);
    };
    QPen round(QColor(255,0,0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    run("path round", [&](QPainter& p, const QPolygonF& l) { QPainterPath path; path.addPolygon(l); p.setPen(round); p.setBrush(Qt::NoBrush); p.drawPath(path); });
    run("polyline round", [&](QPainter& p, const QPolygonF& l) { p.setPen(round); p.drawPolyline(l); });
    // 3.7 * 540 / 2048 is about 0.98 pixel, where the width of 4 gives about 1.05.
    QPen thin(QColor(255,0,0), 3.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    run("path width 3.7 (under a pixel)", [&](QPainter& p, const QPolygonF& l) { QPainterPath path; path.addPolygon(l); p.setPen(thin); p.setBrush(Qt::NoBrush); p.drawPath(path); });
    QPen bevel(QColor(255,0,0), 4, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    run("polyline bevel", [&](QPainter& p, const QPolygonF& l) { p.setPen(bevel); p.drawPolyline(l); });
    run("path bevel", [&](QPainter& p, const QPolygonF& l) { QPainterPath path; path.addPolygon(l); p.setPen(bevel); p.setBrush(Qt::NoBrush); p.drawPath(path); });
    run("stroker then fill", [&](QPainter& p, const QPolygonF& l) { QPainterPath path; path.addPolygon(l); QPainterPathStroker s(round); QPainterPath out = s.createStroke(path); p.setPen(Qt::NoPen); p.setBrush(QColor(255,0,0)); p.drawPath(out);});
    // Keyed by the line's address, which holds because the vector no longer grows. The first pass
    // pays for the stroking; later ones only fill.
    run("fill only of stroke cached", [&](QPainter& p, const QPolygonF& l) { static std::map<const QPolygonF*, QPainterPath> c; auto it = c.find(&l); if (it == c.end()) { QPainterPath path; path.addPolygon(l); QPainterPathStroker s(round); it = c.emplace(&l, s.createStroke(path).simplified()).first; } p.setPen(Qt::NoPen); p.setBrush(QColor(255,0,0)); p.drawPath(it->second);});
    // Points and pen width are scaled by hand. The transform must be put back, as the next line
    // reads it again.
    run("device-space polyline round", [&](QPainter& p, const QPolygonF& l) { QTransform t = p.worldTransform(); p.resetTransform(); QPen pen = round; pen.setWidthF(4 * 540.0/2048); p.setPen(pen); p.drawPolyline(t.map(l)); p.setWorldTransform(t); });
}
