/*
 * Builds a new connection per call from the factory's timers, devices and time-out; the caller
 * owns it.
 */
#include "platform/media/RtmpMediaFactory.h"

#include "platform/media/RtmpConnection.h"

namespace vexa::platform::media {

std::unique_ptr<IMediaConnection> RtmpMediaFactory::createConnection() {
    return std::make_unique<RtmpConnection>(timers_, devices_, timeoutMs_);
}

} // namespace vexa::platform::media
