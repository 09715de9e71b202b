// Must compile: the app sees every layer below it.
#include "app/Mobile.h"
#include "framework/EventDispatcher.h"
#include "lib/utils/Logger.h"
#include "platform/LogSink.h"
