#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace vexa::test {

// One shared file as the server lists it: the common file record, then the part its kind carries
// (document part for most kinds, media part for 3 and 4, raw data for 0).
struct ClassroomFile {
    int id = 0;
    QString fileName;
    QString relativePath;
    QString pictureUrl;
    int fileType =
        8; // 0 raw, 1 animation, 2 slides, 3 video, 4 audio, 5 PDF, 6 pictures, 7 picture, 8 draft, 9 office
    int size = 0;
    int status = 0;
    int creatorId = 0;
    QString createUser;
    double createTime = 0;
    int remoteId = 0;
    QString remoteUrl;
    int openUserId = 0;
    QString pathUrl; // field 14 as it travels
    QString ext;
    QString tempFileId;
    QString slideStr;
    // document part
    int totalPageNum = 1;
    int currentPage = 0;
    int currentFrame = -1;
    double currentPosition = 0;
    int version = 0;         // kind 2
    QStringList pagePicUrls; // kinds 6, 8, 9
    // media part (kinds 3, 4)
    double seekTime = 0;
    QString subtitleFile;
    int sequence = 0;
    QList<QPair<int, QString>> mediaFileProps; // bitrate, fileUrl
    // kind 0
    QByteArray data;
    // The room-id text that follows the record in a room's initial data ("1|" for room 1).
    QString roomIds;

    // The whiteboard pseudo-document every room lists.
    static ClassroomFile whiteboard(int roomId) {
        ClassroomFile f;
        f.id = 9999999;
        f.fileName = QStringLiteral("whiteboard");
        f.fileType = 8;
        f.totalPageNum = 6;
        f.roomIds = QString::number(roomId) + QLatin1Char('|');
        return f;
    }
};

} // namespace vexa::test
