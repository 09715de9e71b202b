// Must not compile: see CMakeLists.txt.
#include "lib/utils/Logger.h"
