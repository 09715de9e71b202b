#include "lib/controller/file/DeleteFileCommand.h"

#include "lib/events/FileEvent.h"
#include "lib/file/IFileModel.h"

namespace vexa::lib {

// The course catalogue, whose item would be unselected here, is not part of this client.
void DeleteFileCommand::resolve() {
    fileModel_ = inject<IFileModel>();
}

void DeleteFileCommand::execute() {
    fileModel_->deleteFile(event<FileEvent>().fileId);
}

} // namespace vexa::lib
