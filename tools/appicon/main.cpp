// Writes the client's application icon as SVG to the file given: a blue rounded tile holding a
// white board on its easel with a chalk line drawn on it and a speech bubble at its corner (the
// teacher's board and the class's voice). Drawn on a 128-unit grid, so it scales to any size.
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double kSize = 128;

std::string num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    std::string s = text;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// A rounded rectangle as a path, corners of radius r.
std::string roundedRect(double x, double y, double w, double h, double r) {
    return "M" + num(x + r) + "," + num(y) + " H" + num(x + w - r) + " A" + num(r) + "," + num(r) +
           " 0 0 1 " + num(x + w) + "," + num(y + r) + " V" + num(y + h - r) + " A" + num(r) + "," + num(r) +
           " 0 0 1 " + num(x + w - r) + "," + num(y + h) + " H" + num(x + r) + " A" + num(r) + "," + num(r) +
           " 0 0 1 " + num(x) + "," + num(y + h - r) + " V" + num(y + r) + " A" + num(r) + "," + num(r) +
           " 0 0 1 " + num(x + r) + "," + num(y) + " Z";
}

// The chalk line: one period of a sine across the board, as a polyline through evenly spaced points.
std::string chalkLine(double x0, double x1, double midY, double amplitude) {
    std::string d;
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double x = x0 + (x1 - x0) * t;
        const double y = midY - amplitude * std::sin(t * 2 * M_PI);
        d += (i == 0 ? "M" : " L") + num(x) + "," + num(y);
    }
    return d;
}

std::string icon() {
    const double boardX = 22, boardY = 30, boardW = 70, boardH = 50;
    std::string svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(kSize) + "\" height=\"" + num(kSize) +
           "\" viewBox=\"0 0 " + num(kSize) + " " + num(kSize) + "\">\n";
    svg += "  <defs>\n"
           "    <linearGradient id=\"tile\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
           "      <stop offset=\"0\" stop-color=\"#3d8bfd\"/>\n"
           "      <stop offset=\"1\" stop-color=\"#1a5fd0\"/>\n"
           "    </linearGradient>\n"
           "  </defs>\n";
    svg += "  <path d=\"" + roundedRect(8, 8, 112, 112, 24) + "\" fill=\"url(#tile)\"/>\n";
    // The easel's legs behind the board.
    svg += "  <path d=\"M" + num(boardX + 18) + "," + num(boardY + boardH) + " L" + num(boardX + 10) +
           ",100 M" + num(boardX + boardW - 18) + "," + num(boardY + boardH) + " L" +
           num(boardX + boardW - 10) +
           ",100\" stroke=\"#e8f0ff\" stroke-width=\"5\" stroke-linecap=\"round\" fill=\"none\"/>\n";
    svg += "  <path d=\"" + roundedRect(boardX, boardY, boardW, boardH, 5) + "\" fill=\"#ffffff\"/>\n";
    svg += "  <path d=\"" + chalkLine(boardX + 10, boardX + boardW - 10, boardY + boardH / 2, 10) +
           "\" stroke=\"#1a5fd0\" stroke-width=\"4\" stroke-linecap=\"round\" stroke-linejoin=\"round\" "
           "fill=\"none\"/>\n";
    // The speech bubble overlaps the board's upper right corner, its tail pointing down to the left.
    const double bx = 76, by = 18, bw = 36, bh = 26;
    svg += "  <path d=\"" + roundedRect(bx, by, bw, bh, 9) + " M" + num(bx + 8) + "," + num(by + bh - 1) +
           " L" + num(bx + 2) + "," + num(by + bh + 10) + " L" + num(bx + 18) + "," + num(by + bh - 1) +
           " Z\" fill=\"#ffc83d\"/>\n";
    for (int i = 0; i < 3; ++i)
        svg += "  <circle cx=\"" + num(bx + 10 + i * 8) + "\" cy=\"" + num(by + bh / 2) +
               "\" r=\"2.6\" fill=\"#1a3a70\"/>\n";
    svg += "</svg>\n";
    return svg;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: appicon OUTPUT.svg\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    const std::string svg = icon();
    const bool ok = std::fwrite(svg.data(), 1, svg.size(), out) == svg.size();
    return std::fclose(out) == 0 && ok ? 0 : 1;
}
