/*
 * Accepts the event that triggers it and changes no state.
 */
#include "lib/controller/paint/RePaintGetObjsCommand.h"

namespace vexa::lib {

void RePaintGetObjsCommand::execute() {}

} // namespace vexa::lib
