#include "lib/controller/LibBootstrapCommands.h"

namespace vexa::lib {

void LibBootstrapCommands::run(fw::CommandMap& commandMap) {}

} // namespace vexa::lib
