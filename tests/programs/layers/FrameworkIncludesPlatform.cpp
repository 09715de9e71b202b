// Must not compile: see CMakeLists.txt.
#include "platform/LogSink.h"
