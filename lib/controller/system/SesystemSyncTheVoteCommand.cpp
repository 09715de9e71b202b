/*
 * Turns a vote event into the matching packet and sends it to the classroom, the sender not
 * excluded. The branches pick the packet, the command and the log line, and the shared fields and
 * the sending follow once for them all. A student's answer is first cut down to the options on
 * offer, using the count that ReSystemStartTheVoteCommand stored.
 */
#include "lib/controller/system/SesystemSyncTheVoteCommand.h"
#include "lib/events/packer/system/PackSystemToServerTheVotetEvent.h"
#include "lib/model/ISystemModel.h"
#include "lib/service/parse/PackCommandForwardType.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/PackProtocolType.h"
#include "lib/service/parse/system/PackSystemCmd_18.h"
#include "lib/service/parse/system/PackSystemCmd_31.h"
#include "lib/service/parse/system/PackSystemCmd_4.h"
#include "lib/service/parse/system/PackSystemCmd_5.h"
#include "lib/service/parse/system/PackSystemCmd_6.h"
#include "lib/service/parse/system/PackSystemType.h"
#include "lib/utils/Logger.h"

#include <memory>

namespace vexa::lib {

void SesystemSyncTheVoteCommand::resolve() {
    // The base class must resolve its own dependencies too; this override would otherwise hide
    // that step.
    SePacketCommand::resolve();
    systemModel_ = inject<ISystemModel>();
}

void SesystemSyncTheVoteCommand::execute() {
    using E = PackSystemToServerTheVotetEvent;
    const auto& request = event<E>();
    const QString type = request.type();
    const QString space = QStringLiteral("\u3000");
    // Held by its base type so that the common fields can be set in one place below.
    std::unique_ptr<PackCmdInVO> packet;
    int command = 0;
    QString line;
    if (type == E::START_THE_VOTE) {
        auto start = std::make_unique<PackSystemCmd_4>();
        start->voteType = request.voteType;
        start->size = request.size;
        start->second = request.second;
        start->description = request.description;
        // The packet's own fields must be filled before this move, which leaves start empty.
        packet = std::move(start);
        command = PackSystemType::START_VOTE;
        line = QStringLiteral("lib + 投票 + send +") + space + QStringLiteral("SesystemSyncTheVoteCommand");
    } else if (type == E::STUDENT_VOTE) {
        // Only the options the vote offered go out; an answer of none of them is not sent.
        const int offered = systemModel_->voteOptions();
        // One bit per option: 3 offered gives (1 << 3) - 1 = 7, so an answer of 9 is sent as 9 & 7
        // = 1, while 8 gives 0 and is dropped. A count of 0 means none is known, and all eight
        // bits are let through. The stored count is at most 8, which keeps the mask within one
        // byte.
        const int mask = offered > 0 ? (1 << offered) - 1 : 0xFF;
        if ((request.result & mask) == 0) {
            Logger::log(QStringLiteral("SesystemSyncTheVoteCommand: answer %1 names no offered option")
                            .arg(request.result));
            return;
        }
        auto answer = std::make_unique<PackSystemCmd_5>();
        answer->result = request.result & mask;
        packet = std::move(answer);
        command = PackSystemType::VOTE;
        line = QStringLiteral("lib + 学生投票结果 + send +") + space +
               QStringLiteral("SesystemSyncTheVoteCommand");
    } else if (type == E::STOP_VOTE) {
        packet = std::make_unique<PackSystemCmd_18>();
        command = PackSystemType::STOP_VOTE;
        line = QStringLiteral("lib + 老师结束投票 SesystemSyncTheVoteCommand");
    } else if (type == E::END_VOTE) {
        packet = std::make_unique<PackSystemCmd_6>();
        command = PackSystemType::END_VOTE;
        line = QStringLiteral("lib + 老师公布投票结果 SesystemSyncTheVoteCommand");
    } else if (type == E::CLICK_OPEN_VOTE) {
        packet = std::make_unique<PackSystemCmd_31>();
        // line stays empty here, so this command is sent without a log entry.
        command = PackSystemType::CLICK_VOTE;
    } else {
        // An unknown type must leave here, as packet is still null and is dereferenced below.
        return;
    }
    packet->forwardUserList = QList<int>();
    packet->magic = 8;
    packet->protocolType = PackProtocolType::COMMAND_PROTOCOL;
    if (send(*packet, PackModuleType::SYSTEM, command, PackCommandForwardType::FORWARD_IN_CLASSROOM) &&
        !line.isEmpty())
        log(line);
}

} // namespace vexa::lib
