#pragma once

#include "lib/controller/file/CloseFileCommand.h"

namespace vexa::app {

// The library's close, unchanged.
class CloseFile4Mob : public lib::CloseFileCommand {};

} // namespace vexa::app
