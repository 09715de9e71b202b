#pragma once

#include "platform/media/IMediaConnection.h"

#include <memory>

namespace vexa::platform::media {

// Makes media connections; the composition root binds the real one, tests a fake.
class IMediaFactory {
public:
    virtual ~IMediaFactory() = default;
    virtual std::unique_ptr<IMediaConnection> createConnection() = 0;
};

} // namespace vexa::platform::media
