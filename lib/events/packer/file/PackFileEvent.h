#pragma once

#include "framework/Event.h"
#include "lib/service/parse/file/PackFileCmdOt_5.h"
#include "lib/service/parse/file/PackFileCmdOt_8.h"

#include <QString>
#include <variant>

namespace vexa::lib {

// A file removed (file command 5, a PackFileCmdOt_5) or a file id made (command 8, a PackFileCmdOt_8).
class PackFileEvent final : public fw::EventOf<PackFileEvent> {
public:
    static inline const QString REMOVE_FILE =
        QStringLiteral("com.talvor.events.packer.file.PackFileEvent.REMOVE_FILE");
    static inline const QString CREATE_FILEID =
        QStringLiteral("com.talvor.events.packer.file.PackFileEvent.CREATE_FILEID");

    using Result = std::variant<std::monostate, PackFileCmdOt_5, PackFileCmdOt_8>;

    explicit PackFileEvent(QString type, Result result = {})
        : EventOf(std::move(type))
        , result(std::move(result)) {}

    Result result;
};

} // namespace vexa::lib
