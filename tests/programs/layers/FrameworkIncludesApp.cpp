// Must not compile: see CMakeLists.txt.
#include "app/Mobile.h"
