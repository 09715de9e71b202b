/*
 * Both public functions go through one template, which takes the wanted file class as its
 * parameter and the kind's name only for the log text.
 */
#include "lib/controller/group/FocusedFiles.h"

#include "lib/file/IFileModel.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/service/parse/file/MediaVO.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

namespace {
const QString kGroup = QStringLiteral("group");

template <class Kind>
FileVOPtr lookUp(const IFileModel& files, int fileId, const QString& by, const QString& kind) {
    if (fileId == 0) return nullptr;
    // The cast gives null for an id missing from the table and for a file of another kind, so a
    // media id passed to document() ends in the same log line.
    FileVOPtr file = std::dynamic_pointer_cast<Kind>(files.getFile(fileId));
    if (!file)
        Logger::log_fc(
            kGroup,
            QStringLiteral("%1: focused %2 %3 is not in the file table, skipped").arg(by, kind).arg(fileId));
    return file;
}
} // namespace

FileVOPtr FocusedFiles::document(const IFileModel& files, int fileId, const QString& by) {
    return lookUp<DocumentVO>(files, fileId, by, QStringLiteral("document"));
}

FileVOPtr FocusedFiles::media(const IFileModel& files, int fileId, const QString& by) {
    return lookUp<MediaVO>(files, fileId, by, QStringLiteral("media"));
}

} // namespace vexa::lib
