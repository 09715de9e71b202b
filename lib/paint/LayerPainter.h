#pragma once

#include "lib/paint/DisplayNode.h"

#include <QImage>
#include <vector>

namespace vexa::lib {

// Paints display objects of a layer into its picture, in the layer's units scaled to the picture's
// pixels, in the order given and over what the picture holds.
//
// A long list is painted in horizontal bands at once on the pool's threads (platform::runSideBySide): each
// band paints, in order, every object that reaches into its rows, so every pixel is blended exactly as one
// painter would blend it. The calling thread paints a band itself and waits for the others; nothing changes
// the objects meanwhile.
class LayerPainter {
public:
    // Below this many objects one painter is quicker than handing out bands.
    static constexpr int bandedFrom = 256;
    // How many bands a picture is cut into: one per core, at most maxBands (each band more paints
    // the objects that cross its edges twice and copies the picture once).
    static constexpr int maxBands = 6;
    static int defaultBands();

    // bands 0 picks defaultBands() for a long list and one painter for a short one.
    static void paint(QImage& picture, const std::vector<const DisplayNode*>& nodes, double sx, double sy,
                      int bands = 0);
};

} // namespace vexa::lib
