#pragma once

#include "framework/Injector.h"
#include "lib/file/IFileModel.h"
#include "lib/service/parse/file/DocumentVO.h"

#include <QHash>
#include <QMap>

namespace vexa::lib {

// The one table of the classroom's shared files and the keeper of each document's page and step.
// Indices that come from the server are never trusted: a page outside the document or the step
// table gives no address and a step count of 0, and page moves keep the page within the document.
class FileModel final : public fw::Actor, public IFileModel {
public:
    void initFiles(const QList<FileVOPtr>& files) override;
    QList<FileVOPtr> getAllFiles() const override;
    FileVOPtr getFile(int fileId) const override;
    QString getCurrentFilePath(int fileId) const override;
    QString getCurrent7NiuFilePath(int fileId) const override;
    void updateFile(FileVOPtr) override {}
    void update() override;
    void updateFileStatus(int fileId, int status) override;
    FileVOPtr updateFileCurrentPage2View(int fileId) override;
    FileVOPtr updateFileCurrentFrame(int fileId, int frame) override;
    FileVOPtr updateFileLabels(int fileId, const QVariantList& labels) override;
    FileVOPtr updateFileTotalPage(int fileId, int totalPageNum) override;
    DocumentVOPtr updateTotalFrames(int fileId, const QList<int>& frames) override;

    void addTempFile(FileVOPtr file) override;
    void removeTempFileByRemoteId(int remoteId) override;
    FileVOPtr getTempFileByTempId(const QString& tempFileId) const override;
    void removeTempFile(const QString& tempFileId) override;
    QList<FileVOPtr> getTempFilesByRoomId(int roomId) const override;
    const QList<FileVOPtr>& getAllTempFiles() const override { return tempFiles_; }

    void fileOwnerChange(int fileId, const QString& roomId, bool add) override;
    void filesOwnersChange(const QList<FileVOPtr>& files, const QString& roomId, bool add) override;
    void fileOwnersChange(int fileId, const QStringList& roomIds) override;

    FileVOPtr getFileByRemoteId(int remoteId) const override;
    FileVOPtr getFileByRemoteUrl(const QString& remoteUrl) const override;
    FileVOPtr getFileByUrl(const QString& pathUrl) const override;
    QList<FileVOPtr> getFilesByOwner(const QString& roomId) const override;
    void addFiles(const QList<FileVOPtr>& files) override;
    void deleteFile(int fileId) override;

    void setFilepath(const QString& url) override { fileUrl_ = url; }
    void setMediapath(const QString& url) override { mediaUrl_ = url; }
    const QString& filepath() const { return fileUrl_; }
    const QString& mediapath() const { return mediaUrl_; }

    DocumentVOPtr nextPage(int fileId) override;
    DocumentVOPtr prevPage(int fileId, bool toFirstFrame = true) override;
    DocumentVOPtr jumpTo(int fileId, int page) override;
    DocumentVOPtr nextFrame(int fileId) override;
    DocumentVOPtr prevFrame(int fileId) override;
    FileVOPtr sync(int fileId, bool) override { return getFile(fileId); }

    int timeCount() const override { return timeCount_; }
    void setTimeCount(int value) override { timeCount_ = value; }
    QVariantMap guidDic() const override { return {}; }
    void setExtendObj(const QDomNodeList& elements) override;
    QString getUrl(const QString& type) const override { return extendUrls_.value(type); }
    void reset() override;

private:
    DocumentVOPtr document(int fileId) const;
    // The step count of `page` from the document's table; 0 outside it.
    int framesAt(int fileId, int page) const;
    void mapFile(const FileVOPtr& file);
    void raiseOwnerChange(const FileVOPtr& file);

    QMap<int, FileVOPtr> filesMap_;
    QList<FileVOPtr> filesArr_;
    QHash<QString, FileVOPtr> filesUrlMap_;
    QList<FileVOPtr> tempFiles_;
    // A document with an entry has a step table, even an empty one.
    QHash<int, QList<int>> fileFramesDic_;
    QString fileUrl_ = QStringLiteral("");
    QString mediaUrl_ = QStringLiteral("");
    int timeCount_ = 0;
    QHash<QString, QString> extendUrls_;
};

} // namespace vexa::lib
