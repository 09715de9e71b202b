#include "lib/controller/LibBootstrapClasses.h"

namespace vexa::lib {

void LibBootstrapClasses::run(fw::Injector& injector) {}

} // namespace vexa::lib
