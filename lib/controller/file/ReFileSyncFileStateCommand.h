#pragma once

#include "framework/Command.h"
#include "lib/service/parse/file/PackFileCmdOt_3.h"

namespace vexa::lib {

// The teacher's document state: the teacher's position is kept, the cursor moves there, and the
// status becomes an open, a close or a re-show of the document.
class ReFileSyncFileStateCommand : public fw::Command {
public:
    void execute() override;

protected:
    // A host's view step, after the focus is set and before the file event.
    virtual void updateUI(const PackFileCmdOt_3& state) {}
};

} // namespace vexa::lib
