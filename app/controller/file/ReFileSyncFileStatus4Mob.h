#pragma once

#include "lib/controller/file/ReFileSyncFileStateCommand.h"

namespace vexa::app {

// The library's following of the teacher's document state, unchanged.
class ReFileSyncFileStatus4Mob : public lib::ReFileSyncFileStateCommand {};

} // namespace vexa::app
