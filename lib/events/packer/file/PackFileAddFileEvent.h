#pragma once

#include "framework/Event.h"
#include "lib/service/parse/file/PackFileCmdOt_2.h"

#include <QString>

namespace vexa::lib {

// Files added (file command 2).
class PackFileAddFileEvent final : public fw::Event {
public:
    static inline const QString ADD_FILE =
        QStringLiteral("com.talvor.events.packer.file.PackFileAddFileEvent.addFile");

    PackFileAddFileEvent(QString type, PackFileCmdOt_2 result)
        : Event(std::move(type))
        , result(std::move(result)) {}
    std::unique_ptr<fw::Event> clone() const override {
        return std::make_unique<PackFileAddFileEvent>(*this);
    }

    PackFileCmdOt_2 result;
};

} // namespace vexa::lib
