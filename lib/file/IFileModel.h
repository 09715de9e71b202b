#pragma once

#include "lib/model/vo/FileVO.h"

#include <QDomNodeList>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

namespace vexa::lib {

class DocumentVO;

// The table of the classroom's shared files, the page and step cursor of each document, and the
// addresses from which a document page or a media playlist is loaded. Operations meant for documents
// change nothing and give null for other records and for unknown ids. An address that cannot be
// built is a null QString.
class IFileModel {
public:
    virtual ~IFileModel() = default;

    virtual void initFiles(const QList<FileVOPtr>& files) = 0;
    virtual QList<FileVOPtr> getAllFiles() const = 0;
    virtual FileVOPtr getFile(int fileId) const = 0;
    virtual QString getCurrentFilePath(int fileId) const = 0;
    virtual QString getCurrent7NiuFilePath(int fileId) const = 0;
    virtual void updateFile(FileVOPtr file) = 0;
    virtual void update() = 0;
    virtual void updateFileStatus(int fileId, int status) = 0;
    virtual FileVOPtr updateFileCurrentPage2View(int fileId) = 0;
    virtual FileVOPtr updateFileCurrentFrame(int fileId, int frame) = 0;
    virtual FileVOPtr updateFileLabels(int fileId, const QVariantList& labels) = 0;
    virtual FileVOPtr updateFileTotalPage(int fileId, int totalPageNum) = 0;
    virtual std::shared_ptr<DocumentVO> updateTotalFrames(int fileId, const QList<int>& frames) = 0;

    virtual void addTempFile(FileVOPtr file) = 0;
    virtual void removeTempFileByRemoteId(int remoteId) = 0;
    virtual FileVOPtr getTempFileByTempId(const QString& tempFileId) const = 0;
    virtual void removeTempFile(const QString& tempFileId) = 0;
    virtual QList<FileVOPtr> getTempFilesByRoomId(int roomId) const = 0;
    virtual const QList<FileVOPtr>& getAllTempFiles() const = 0;

    virtual void fileOwnerChange(int fileId, const QString& roomId, bool add) = 0;
    virtual void filesOwnersChange(const QList<FileVOPtr>& files, const QString& roomId, bool add) = 0;
    virtual void fileOwnersChange(int fileId, const QStringList& roomIds) = 0;

    virtual FileVOPtr getFileByRemoteId(int remoteId) const = 0;
    virtual FileVOPtr getFileByRemoteUrl(const QString& remoteUrl) const = 0;
    virtual FileVOPtr getFileByUrl(const QString& pathUrl) const = 0;
    virtual QList<FileVOPtr> getFilesByOwner(const QString& roomId) const = 0;
    virtual void addFiles(const QList<FileVOPtr>& files) = 0;
    virtual void deleteFile(int fileId) = 0;

    // Base address of document pages.
    virtual void setFilepath(const QString& url) = 0;
    // Base address of media playlists.
    virtual void setMediapath(const QString& url) = 0;

    virtual std::shared_ptr<DocumentVO> nextPage(int fileId) = 0;
    virtual std::shared_ptr<DocumentVO> prevPage(int fileId, bool toFirstFrame = true) = 0;
    virtual std::shared_ptr<DocumentVO> jumpTo(int fileId, int page) = 0;
    virtual std::shared_ptr<DocumentVO> nextFrame(int fileId) = 0;
    virtual std::shared_ptr<DocumentVO> prevFrame(int fileId) = 0;
    virtual FileVOPtr sync(int fileId, bool flag) = 0;

    virtual int timeCount() const = 0;
    virtual void setTimeCount(int value) = 0;
    virtual QVariantMap guidDic() const = 0;
    // Each element's "url" attribute is stored under its "type" attribute.
    virtual void setExtendObj(const QDomNodeList& elements) = 0;
    virtual QString getUrl(const QString& type) const = 0;
    virtual void reset() = 0;
};

} // namespace vexa::lib
