#include "app/controller/CheckNetWorkCommand.h"

namespace vexa::app {

// The probe comes with the login road; until then start-up goes on as if the network were up.
void CheckNetWorkCommand::execute() {}

} // namespace vexa::app
