#pragma once

#include "support/WireBytes.h"

#include <QString>

namespace vexa::test {

// Fields 1 to 17 of a file record, from its table; the kind's part is appended by the caller.
inline WireBytes fileRecordHead(int id, int kind, const QString& pictureUrl,
                                const QString& path = QStringLiteral("p/x"),
                                const QString& remoteUrl = QString()) {
    WireBytes w;
    w.i32(id).utf(QStringLiteral("name%1").arg(id)).utf(QStringLiteral("rel/%1").arg(id)).utf(pictureUrl);
    w.i16(kind).i32(2048).i8(1).i32(9).utf(QStringLiteral("teacher")).f32(1'700'000'000'000.0f);
    w.i32(5)
        .utf(remoteUrl)
        .i32(9)
        .utf(path)
        .utf(QStringLiteral("ppt"))
        .utf(QStringLiteral("t1"))
        .utf(QStringLiteral("1,2"));
    return w;
}

// The document part: pages, page, step, position.
inline WireBytes& documentPart(WireBytes& w, int pages = 12, int page = 3, int frame = 1,
                               float position = 0.5f) {
    return w.i16(pages).i16(page).i16(frame).f32(position);
}

} // namespace vexa::test
