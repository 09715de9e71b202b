/*
 * Hands the event's id, property and value unchanged to the stream model, leaving the lookup of
 * the stream to it.
 */
#include "lib/controller/stream/StreamSettingCommand.h"

#include "lib/events/NetStreamSettingEvent.h"
#include "lib/model/IStreamModel.h"

namespace vexa::lib {

void StreamSettingCommand::resolve() {
    streamModel_ = inject<IStreamModel>();
}

void StreamSettingCommand::execute() {
    const auto& e = event<NetStreamSettingEvent>();
    streamModel_->streamSetting(e.id, e.property, e.value);
}

} // namespace vexa::lib
