/*
 * Holds the session's files and the page and frame position of each document, and raises events
 * when they change. Files are reachable by id and by path URL, both leading to the same shared
 * object, while unfinished ones wait in a separate temporary list. Frame counts per page are kept
 * by file id and decide how the page and frame steps move. Those steps change the document and
 * return it without announcing the new page; updateFileCurrentPage2View sends that event. A lookup
 * that finds nothing gives null or an empty text, so callers must test the result.
 */
#include "lib/file/FileModel.h"

#include "lib/constants/FilePaintConstant.h"
#include "lib/constants/FileStatus.h"
#include "lib/constants/FileType.h"
#include "lib/events/FileModelEvent.h"
#include "lib/events/FileModelUpdatePageNumEvent.h"
#include "lib/events/FileModelUpdateTotalPageEvent.h"
#include "lib/service/parse/file/MediaVO.h"
#include "lib/utils/Logger.h"
#include "lib/utils/StringUtil.h"

#include <QDomElement>
#include <algorithm>

namespace vexa::lib {

namespace {

// The position in the list is the page number, so "3,1,4" gives page 0 three steps, page 1 one and
// page 2 four.
QList<int> parseFrames(const QString& slideStr) {
    QList<int> frames;
    for (const QString& item : slideStr.split(QLatin1Char(',')))
        frames.append(item.trimmed().toInt()); // an item that is no number counts as 0 steps
    return frames;
}

// Pages count from 0, so 5 pages end at 4. The floor of 0 keeps the upper bound from falling below
// the lower one in the std::clamp calls, which would be undefined behaviour when totalPageNum is
// 0.
int lastPage(const DocumentVO& doc) {
    return std::max(0, doc.totalPageNum - 1);
}

// The page picture of the document's current page, or a null text when the server's page is not in
// the list.
QString currentPagePicture(const DocumentVO& doc) {
    if (doc.currentPage < 0 || doc.currentPage >= doc.pagePicUrls.size()) return {};
    return doc.pagePicUrls.at(doc.currentPage);
}

} // namespace

// Null both for an unknown id and for a file that is not a DocumentVO, such as a media file; the
// page and frame methods rely on this one test.
DocumentVOPtr FileModel::document(int fileId) const {
    return std::dynamic_pointer_cast<DocumentVO>(filesMap_.value(fileId));
}

// Gives 0 for a file without a frame list and for a page outside it, so callers need no range
// check of their own.
int FileModel::framesAt(int fileId, int page) const {
    const QList<int> frames = fileFramesDic_.value(fileId);
    return page >= 0 && page < frames.size() ? frames.at(page) : 0;
}

void FileModel::mapFile(const FileVOPtr& file) {
    filesMap_.insert(file->id, file);
    filesUrlMap_.insert(file->pathUrl, file);
}

void FileModel::initFiles(const QList<FileVOPtr>& files) {
    filesArr_ = files;
    for (const FileVOPtr& file : files) {
        if (!file) continue;
        mapFile(file);
        // Files without slide data get no entry at all, because nextPage, prevPage and jumpTo use
        // the entry's presence to decide whether to set totalFrames.
        if (!file->slideStr.isEmpty()) fileFramesDic_.insert(file->id, parseFrames(file->slideStr));
    }
    FileModelEvent event(FileModelEvent::UPDATE);
    event.files = files;
    dispatch(event);
}

// Built from the id map, so the order is the map's and not that of the list passed to initFiles.
QList<FileVOPtr> FileModel::getAllFiles() const {
    QList<FileVOPtr> all;
    for (auto it = filesMap_.cbegin(); it != filesMap_.cend(); ++it)
        if (it.key() != FilePaintConstant::BLACKBOARD_FILE_ID) all.append(it.value());
    return all;
}

FileVOPtr FileModel::getFile(int fileId) const {
    return filesMap_.value(fileId);
}

// Builds the address for the page the document is on now, so the result goes stale when
// currentPage changes. Media files get a playlist address under mediaUrl_, and the other supported
// types a path under fileUrl_. An unknown file, an unsupported type or a missing page picture
// gives a null text.
QString FileModel::getCurrentFilePath(int fileId) const {
    const FileVOPtr file = getFile(fileId);
    if (!file) return {};
    QString path;
    if (std::dynamic_pointer_cast<MediaVO>(file)) {
        const QString marker = file->pathUrl.contains(QLatin1String("mp4:"))   ? QStringLiteral("mp4:")
                               : file->pathUrl.contains(QLatin1String("mp3:")) ? QStringLiteral("mp3:")
                                                                               : QString();
        if (marker.isEmpty()) return {};
        // The marker is known to be present, so the split yields at least two parts. It moves to
        // the front: "a/mp4:b.mp4" becomes "_definst_/mp4:a/b.mp4/playlist.m3u8" after mediaUrl_.
        const QStringList parts = file->pathUrl.split(marker);
        path = mediaUrl_ + QStringLiteral("_definst_/") + marker + parts.at(0) + parts.at(1) +
               QStringLiteral("/playlist.m3u8");
    } else {
        const auto doc = std::dynamic_pointer_cast<DocumentVO>(file);
        switch (file->fileType) {
        case FileType::NORMAL_FLASH:
        case FileType::ISPRING_FLASH:
        case FileType::PICUTURE:
            path = file->pathUrl;
            break;
        case FileType::PDF: {
            if (!doc) return {};
            const QString& p = doc->pathUrl;
            // Each page is a file of its own beside the document, named by the page number:
            // "docs/a.pdf" on page 2 becomes "docs/2.pdf". Without a slash the folder part is
            // empty, and without a dot no extension is added.
            const qsizetype dot = p.lastIndexOf(QLatin1Char('.'));
            path = p.left(p.lastIndexOf(QLatin1Char('/')) + 1) + QString::number(doc->currentPage) +
                   (dot >= 0 ? p.mid(dot) : QString());
            break;
        }
        case FileType::PICTURE_PACKAGE:
        case FileType::OFFICE: {
            if (!doc) return {};
            const QString picture = currentPagePicture(*doc);
            if (picture.isNull()) return {};
            // With several pages pathUrl is the prefix of each picture name; with a single page
            // the picture entry already stands for the whole path.
            path = doc->totalPageNum > 1 ? doc->pathUrl + picture : picture;
            break;
        }
        default:
            return {};
        }
        path = fileUrl_ + path;
    }
    return StringUtil::removeExtraSpaces(path);
}

// Unlike getCurrentFilePath, this puts neither fileUrl_ nor mediaUrl_ in front. An OFFICE picture
// gets the pathUrl prefix even when the document has a single page.
QString FileModel::getCurrent7NiuFilePath(int fileId) const {
    const FileVOPtr file = getFile(fileId);
    if (!file) return {};
    const auto doc = std::dynamic_pointer_cast<DocumentVO>(file);
    switch (file->fileType) {
    case FileType::ISPRING_FLASH:
    case FileType::VIDEO:
    case FileType::AUDIO:
    case FileType::PICUTURE:
        return file->pathUrl + file->relativePath;
    case FileType::PICTURE_PACKAGE:
        return doc ? currentPagePicture(*doc) : QString();
    case FileType::OFFICE: {
        if (!doc) return {};
        const QString picture = currentPagePicture(*doc);
        return picture.isNull() ? QString() : doc->pathUrl + picture;
    }
    default:
        return {};
    }
}

// Raises UPDATE again with the list last given to initFiles, or with an empty list after reset.
void FileModel::update() {
    FileModelEvent event(FileModelEvent::UPDATE);
    event.files = filesArr_;
    dispatch(event);
}

// Stores the status before the event goes out, so listeners see the new value. The event is raised
// for an unknown id too, with a null file, which listeners must allow for.
void FileModel::updateFileStatus(int fileId, int status) {
    const FileVOPtr file = getFile(fileId);
    if (file) {
        file->status = status;
        if (auto doc = std::dynamic_pointer_cast<DocumentVO>(file)) {
            // Four statuses move isPlay; with another status it keeps its former value.
            if (status == FileStatus::OPEN || status == FileStatus::PLAY) doc->isPlay = true;
            if (status == FileStatus::PAUSE || status == FileStatus::CLOSE) doc->isPlay = false;
        }
    }
    FileModelEvent event(FileModelEvent::UPDATE_STATUS);
    event.fileId = fileId;
    event.file = file;
    dispatch(event);
}

FileVOPtr FileModel::updateFileCurrentPage2View(int fileId) {
    const DocumentVOPtr doc = document(fileId);
    if (!doc) return nullptr;
    FileModelUpdatePageNumEvent event(FileModelUpdatePageNumEvent::UPDATE_PAGE_NUM);
    event.fileId = fileId;
    event.currentPage = doc->currentPage;
    event.fileVo = doc;
    dispatch(event);
    Logger::log(QStringLiteral("FileModel updateFileCurrentPage2View currentPage=%1").arg(doc->currentPage));
    return doc;
}

// Only negative frames are corrected, to 0; there is no upper limit against totalFrames, and no
// event is raised.
FileVOPtr FileModel::updateFileCurrentFrame(int fileId, int frame) {
    const DocumentVOPtr doc = document(fileId);
    if (!doc) return nullptr;
    doc->currentFrame = std::max(0, frame);
    return doc;
}

FileVOPtr FileModel::updateFileLabels(int fileId, const QVariantList& labels) {
    const DocumentVOPtr doc = document(fileId);
    if (!doc) return nullptr;
    // The first labels stay: once doc->labels tests true, later lists are ignored.
    if (!doc->labels) doc->labels = labels;
    return doc;
}

// The event is raised even when the id belongs to no document; the null return value tells the
// caller that nothing was stored.
FileVOPtr FileModel::updateFileTotalPage(int fileId, int totalPageNum) {
    const DocumentVOPtr doc = document(fileId);
    if (doc) doc->totalPageNum = totalPageNum;
    FileModelUpdateTotalPageEvent event(FileModelUpdateTotalPageEvent::UPDATE_TOTAL_PAGE_NUM);
    event.fileId = fileId;
    event.totalPageNum = totalPageNum;
    dispatch(event);
    return doc;
}

DocumentVOPtr FileModel::updateTotalFrames(int fileId, const QList<int>& frames) {
    DocumentVOPtr doc = document(fileId);
    if (!doc) return nullptr;
    // The list must be stored first, because framesAt on the next line reads it back from the
    // dictionary.
    fileFramesDic_.insert(fileId, frames);
    doc->totalFrames = framesAt(fileId, doc->currentPage);
    QStringList items;
    for (int count : frames)
        items.append(QString::number(count));
    // Written in the form parseFrames reads, so counts 3, 1 and 4 become "3,1,4" and slideStr
    // agrees with the dictionary.
    doc->slideStr = items.join(QLatin1Char(','));
    return doc;
}

void FileModel::addTempFile(FileVOPtr file) {
    // Refusing null here lets the searches through tempFiles_ use each entry without a test.
    if (!file) return;
    tempFiles_.append(file);
    FileModelEvent event(FileModelEvent::ADD_TEMP_FILE);
    event.file = file;
    dispatch(event);
    Logger::log(QStringLiteral("FileModel addTempFile tempFileId=%1 remoteId=%2 id=%3")
                    .arg(file->tempFileId)
                    .arg(file->remoteId)
                    .arg(file->id));
}

void FileModel::removeTempFileByRemoteId(int remoteId) {
    for (const FileVOPtr& file : tempFiles_) {
        if (file->remoteId != remoteId) continue;
        FileModelEvent event(FileModelEvent::REMOVE_TEMP_FILE);
        event.file = file;
        dispatch(event);
        return;
    }
}

FileVOPtr FileModel::getTempFileByTempId(const QString& tempFileId) const {
    for (const FileVOPtr& file : tempFiles_)
        if (file->tempFileId == tempFileId) return file;
    return nullptr;
}

// Removes the first entry with this id and does nothing, not even raise an event, when there is
// none.
void FileModel::removeTempFile(const QString& tempFileId) {
    for (qsizetype i = 0; i < tempFiles_.size(); ++i) {
        if (tempFiles_.at(i)->tempFileId != tempFileId) continue;
        // Taken out before the event, so a listener that searches the temporary list no longer
        // finds it, while this local pointer keeps the object alive. The index is not used after
        // this, as the method returns.
        const FileVOPtr file = tempFiles_.takeAt(i);
        Logger::log(QStringLiteral("FileModel removeTempFile tempFileId=%1").arg(tempFileId));
        FileModelEvent event(FileModelEvent::REMOVE_TEMP_FILE);
        event.fileId = file->id;
        event.file = file;
        event.files = {file};
        dispatch(event);
        return;
    }
}

QList<FileVOPtr> FileModel::getTempFilesByRoomId(int roomId) const {
    QList<FileVOPtr> found;
    for (const FileVOPtr& file : tempFiles_)
        if (file->roomId == roomId) found.append(file);
    return found;
}

void FileModel::raiseOwnerChange(const FileVOPtr& file) {
    Logger::log_fc(
        QStringLiteral("group"),
        QStringLiteral("file %1 roomIds=%2").arg(file->id).arg(file->roomIds.join(QLatin1Char(','))));
    FileModelEvent event(FileModelEvent::FILE_OWNER_CHANGE);
    event.fileId = file->id;
    event.file = file;
    event.files = {file};
    dispatch(event);
}

// Adding a room twice keeps one entry, yet the event is raised for a known file even when its room
// list did not change.
void FileModel::fileOwnerChange(int fileId, const QString& roomId, bool add) {
    const FileVOPtr file = getFile(fileId);
    if (!file) return;
    if (add) {
        if (!file->roomIds.contains(roomId)) file->roomIds.append(roomId);
    } else {
        file->roomIds.removeOne(roomId);
    }
    raiseOwnerChange(file);
}

// Goes through the id, so the change lands on the file stored in the map even if the caller passes
// another object with that id. Each known file raises its own event.
void FileModel::filesOwnersChange(const QList<FileVOPtr>& files, const QString& roomId, bool add) {
    for (const FileVOPtr& file : files)
        if (file) fileOwnerChange(file->id, roomId, add);
}

// Replaces the whole room list, where fileOwnerChange adds or removes a single room.
void FileModel::fileOwnersChange(int fileId, const QStringList& roomIds) {
    const FileVOPtr file = getFile(fileId);
    if (!file) return;
    file->roomIds = roomIds;
    raiseOwnerChange(file);
}

// Walks through all files, as there is no index by remote id; getFileByRemoteUrl does the same,
// while getFileByUrl uses a map.
FileVOPtr FileModel::getFileByRemoteId(int remoteId) const {
    for (const FileVOPtr& file : filesMap_)
        if (file->remoteId == remoteId) return file;
    return nullptr;
}

FileVOPtr FileModel::getFileByRemoteUrl(const QString& remoteUrl) const {
    for (const FileVOPtr& file : filesMap_)
        if (file->remoteUrl == remoteUrl) return file;
    return nullptr;
}

FileVOPtr FileModel::getFileByUrl(const QString& pathUrl) const {
    return filesUrlMap_.value(pathUrl);
}

QList<FileVOPtr> FileModel::getFilesByOwner(const QString& roomId) const {
    QList<FileVOPtr> found;
    for (const FileVOPtr& file : filesMap_)
        if (file->roomIds.contains(roomId)) found.append(file);
    return found;
}

void FileModel::addFiles(const QList<FileVOPtr>& files) {
    for (const FileVOPtr& file : files) {
        if (!file) continue;
        // A file whose id is already known keeps its stored object, with its page and status, and
        // the new object is not mapped.
        if (!filesMap_.contains(file->id)) mapFile(file);
        // Drops the temporary entry this file replaces, so the REMOVE_TEMP_FILE events come before
        // ADD_FILES.
        removeTempFile(file->tempFileId);
    }
    FileModelEvent event(FileModelEvent::ADD_FILES);
    event.files = files;
    dispatch(event);
}

void FileModel::deleteFile(int fileId) {
    const FileVOPtr file = getFile(fileId);
    if (!file) return;
    FileModelEvent event(FileModelEvent::REMOVE_FILE);
    event.fileId = fileId;
    event.file = file;
    event.files = {file};
    // Raised before the maps change, so listeners can still look the file up by id or URL while
    // they handle the removal.
    dispatch(event);
    filesMap_.remove(fileId);
    auto byUrl = filesUrlMap_.find(file->pathUrl);
    // Another file with the same pathUrl may have taken over this entry, and it must stay
    // reachable, so the entry goes only if it points to the deleted file.
    if (byUrl != filesUrlMap_.end() && byUrl.value() == file) filesUrlMap_.erase(byUrl);
}

DocumentVOPtr FileModel::nextPage(int fileId) {
    DocumentVOPtr doc = document(fileId);
    if (!doc) return nullptr;
    // The PLAY event goes out before the page moves, so its listeners still see the old page
    // number.
    if (doc->isKids) updateFileStatus(fileId, FileStatus::PLAY);
    // On the last page the number stays: with 5 pages, 4 + 1 is clamped back to 4.
    doc->currentPage = std::clamp(doc->currentPage + 1, 0, lastPage(*doc));
    if (fileFramesDic_.contains(fileId)) {
        doc->totalFrames = framesAt(fileId, doc->currentPage);
        doc->currentFrame = 0;
    }
    return doc;
}

// The flag picks where the earlier page is entered: at its start, or at its last frame when the
// user steps backwards frame by frame. A page with 4 frames is then entered at frame 3.
DocumentVOPtr FileModel::prevPage(int fileId, bool toFirstFrame) {
    DocumentVOPtr doc = document(fileId);
    if (!doc) return nullptr;
    if (doc->isKids) updateFileStatus(fileId, FileStatus::PLAY);
    doc->currentPage = std::clamp(doc->currentPage - 1, 0, lastPage(*doc));
    if (fileFramesDic_.contains(fileId)) {
        doc->totalFrames = framesAt(fileId, doc->currentPage);
        doc->currentFrame = toFirstFrame ? 0 : doc->totalFrames - 1;
    }
    return doc;
}

DocumentVOPtr FileModel::jumpTo(int fileId, int page) {
    DocumentVOPtr doc = document(fileId);
    if (!doc) return nullptr;
    doc->currentPage = std::clamp(page, 0, lastPage(*doc));
    // Reset for every document, whereas nextPage and prevPage touch the frame only when the file
    // has a frame list.
    doc->currentFrame = 0;
    if (fileFramesDic_.contains(fileId)) doc->totalFrames = framesAt(fileId, doc->currentPage);
    return doc;
}

DocumentVOPtr FileModel::nextFrame(int fileId) {
    DocumentVOPtr doc = document(fileId);
    if (!doc) return nullptr;
    doc->currentFrame += 1;
    // A page with no more than one frame turns at once. With 3 frames, a step from frame 2 gives
    // 3, which reaches the total and moves on to the next page.
    if (doc->totalFrames <= 1 || doc->currentFrame >= doc->totalFrames) {
        // Needed for documents without a frame list, whose frame nextPage leaves alone. nextPage
        // works on the same shared document, so the doc returned below has the new page.
        doc->currentFrame = 0;
        nextPage(fileId);
    }
    return doc;
}

DocumentVOPtr FileModel::prevFrame(int fileId) {
    DocumentVOPtr doc = document(fileId);
    if (!doc) return nullptr;
    doc->currentFrame -= 1;
    // Stepping back from frame 0 gives -1, which asks for the earlier page at its last frame, so
    // backward steps mirror nextFrame.
    if (doc->currentFrame < 0) prevPage(fileId, false);
    return doc;
}

void FileModel::setExtendObj(const QDomNodeList& elements) {
    for (int i = 0; i < elements.size(); ++i) {
        const QDomElement element = elements.at(i).toElement();
        // Nodes that are not elements, such as comments or text, convert to a null element and are
        // skipped.
        if (element.isNull()) continue;
        extendUrls_.insert(element.attribute(QStringLiteral("type")),
                           element.attribute(QStringLiteral("url")));
    }
}

// Empties the model without raising an event, so views are not told by this call. The two address
// prefixes are cleared as well and must be set again before getCurrentFilePath can give full
// addresses.
void FileModel::reset() {
    filesMap_.clear();
    filesArr_.clear();
    filesUrlMap_.clear();
    tempFiles_.clear();
    fileFramesDic_.clear();
    extendUrls_.clear();
    fileUrl_ = QStringLiteral("");
    mediaUrl_ = QStringLiteral("");
}

} // namespace vexa::lib
