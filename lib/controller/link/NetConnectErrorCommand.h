#pragma once

#include "lib/controller/error/ErrorCommand.h"

namespace vexa::lib {

// A media-server connection failed or dropped: one alert; the connections are the registry's.
class NetConnectErrorCommand : public ErrorCommand {
protected:
    AlertVOPtr alertVo() override;
    QString msg() override;
    void confirm() override;
};

} // namespace vexa::lib
