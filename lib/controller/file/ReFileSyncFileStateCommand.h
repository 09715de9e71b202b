#pragma once

#include "framework/Command.h"
#include "lib/file/IFileModel.h"
#include "lib/service/parse/file/PackFileCmdOt_3.h"

#include <memory>

namespace vexa::lib {

// The teacher's document state: the teacher's position is kept, the cursor moves there, and the
// status becomes an open, a close or a re-show of the document.
class ReFileSyncFileStateCommand : public fw::Command {
public:
    void resolve() override;
    void execute() override;

protected:
    // A host's view step, after the focus is set and before the file event.
    virtual void updateUI(const PackFileCmdOt_3& state) {}

private:
    std::shared_ptr<IFileModel> fileModel_;
};

} // namespace vexa::lib
