/*
 * Enters files added by the server into the table and records which rooms own them. Each file's
 * earlier owners are kept, and its own room is added to them. Empty entries in the list are
 * skipped.
 */
#include "lib/controller/file/ReFileAddFileCommand.h"

#include "lib/events/packer/file/PackFileAddFileEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/file/OwnRoom.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ReFileAddFileCommand::resolve() {
    fileModel_ = inject<IFileModel>();
}

void ReFileAddFileCommand::execute() {
    const auto& added = event<PackFileAddFileEvent>().result;
    Logger::log_fc(
        QStringLiteral("file"),
        QStringLiteral("ReFileAddFileCommand listId=%1 files=%2").arg(added.listId).arg(added.files.size()));
    const auto files = fileModel_;
    for (const FileVOPtr& file : added.files) {
        if (!file) continue;
        // Room 0 means the server named none, so the file goes to the own room.
        if (file->roomId == 0) file->roomId = OwnRoom::roomId(*this);
        const QString room = QString::number(file->roomId);
        // Read before addFiles() touches the table, so earlier owners carry over: "5" plus room 7
        // gives "5", "7".
        const FileVOPtr known = files->getFile(file->id);
        QStringList owners = known ? known->roomIds : QStringList();
        // A file added again (or listed twice) keeps one entry per room.
        if (!owners.contains(room)) owners.append(room);
        files->addFiles(added.files);
        files->fileOwnerChange(file->id, room, true);
        files->fileOwnersChange(file->id, owners);
    }
}

} // namespace vexa::lib
