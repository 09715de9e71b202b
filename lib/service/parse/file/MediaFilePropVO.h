#pragma once

#include <QString>

namespace vexa::lib {

// One rendition of a shared media file.
struct MediaFilePropVO {
    int bitrate = 0;
    QString fileUrl = QStringLiteral("");
};

} // namespace vexa::lib
