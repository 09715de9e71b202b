#pragma once

#include "platform/loader/ClipMovie.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vexa::test {

// The document animation fixtures (tools/documentclips): "scenes.swf" is paged by its scenes
// "intro" (2 frames, no page), "p1" (12) and "p2" (3); "labels.swf" by the labels "a" (frame 1),
// "b" (40) and "c" (60) of its second scene, whose 70 frames are red, then green from 40, blue from
// 60. Each scene of scenes.swf has a colour of its own: grey, red, green. "steps.swf" has the scenes
// "intro" (1 frame, grey, no page), "p1" and "p2" of four frames each, every frame of a page in a
// colour of its own (STEP_COLOURS, by page and step).
class DocumentClips {
public:
    static QByteArray bytes(const QString& name) {
        QFile f(QStringLiteral(VEXA_TEST_FIXTURES "/documents/") + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static platform::ClipMoviePtr movie(const QString& name) {
        auto package = platform::ClipPackage::fromBytes(bytes(name));
        return package ? std::make_shared<platform::ClipMovie>(package) : nullptr;
    }
    // The colour a frame picture of the fixtures is filled with.
    static QRgb colourOf(const QImage& image) { return image.pixel(image.width() - 2, image.height() - 2); }

    static inline const QRgb GREY = 0xff808080;
    static inline const QRgb RED = 0xffdc0000;
    static inline const QRgb GREEN = 0xff00c800;
    static inline const QRgb BLUE = 0xff0000e6;
    static inline const QRgb STEP_COLOURS[2][4] = {{0xffdc0000, 0xfff08c00, 0xffe6dc00, 0xffc800c8},
                                                   {0xff00c800, 0xff00c8c8, 0xff0000e6, 0xff783c14}};
};

} // namespace vexa::test
