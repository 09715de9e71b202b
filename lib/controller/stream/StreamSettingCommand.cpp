#include "lib/controller/stream/StreamSettingCommand.h"

#include "lib/events/NetStreamSettingEvent.h"
#include "lib/model/IStreamModel.h"

namespace vexa::lib {

void StreamSettingCommand::execute() {
    const auto& e = event<NetStreamSettingEvent>();
    inject<IStreamModel>()->streamSetting(e.id, e.property, e.value);
}

} // namespace vexa::lib
