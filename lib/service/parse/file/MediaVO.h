#pragma once

#include "lib/model/vo/FileVO.h"
#include "lib/service/parse/file/MediaFilePropVO.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <limits>
#include <memory>

namespace vexa::lib {

// A shared audio or video file.
class MediaVO : public FileVO {
public:
    QString lrcPath = QStringLiteral("");
    QString subtitleFile = QStringLiteral("");
    double seekTime = 0;
    int sequence = 0;
    bool loaded = false;
    double volume = 0.8;
    double totalTime = std::numeric_limits<double>::quiet_NaN();
    QString hlsStatus;
    QList<MediaFilePropVO> mediaFileProps;

    // Every key naming a field of this record or of FileVO sets that field; other keys are ignored.
    // The play-time command makes a detached copy of a media record this way.
    void readObject(const QVariantMap& obj);
};

using MediaVOPtr = std::shared_ptr<MediaVO>;

} // namespace vexa::lib
