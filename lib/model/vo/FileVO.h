#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

namespace vexa::lib {

// One shared file; documents and media files derive from it. Owned by the file table, shared with
// the events and commands that read it.
class FileVO {
public:
    FileVO() = default;
    virtual ~FileVO() = default;
    FileVO(const FileVO&) = default;
    FileVO& operator=(const FileVO&) = default;

    int id = 0;
    int openUserId = 0;
    QString pathUrl;
    QString pictureUrl = QStringLiteral("");
    int fileType = 0;
    QString fileName;
    QString createUser = QStringLiteral("");
    QString sessionID;
    QString meetingName;
    QString downloadPath;
    int remoteId = 0;
    QString remoteUrl = QStringLiteral("");
    QString describe;
    QString errorMsg;
    int size = 1;
    int status = 0;
    int creatorId = 0;
    QString ext;
    QByteArray data;
    int roomId = 0;
    QImage image;
    QString relativePath;
    bool isPlay = false;
    QString tempFileId;
    QString slideStr = QStringLiteral("");
    QStringList roomIds;
    QDateTime createTime = QDateTime::currentDateTime();
};

using FileVOPtr = std::shared_ptr<FileVO>;

} // namespace vexa::lib
