#pragma once

#include "framework/Command.h"

#include <QString>

namespace vexa::app {

// A class link that cannot be used: one log line and an alert in the class language that names what
// is wrong; its button ends the process with a failure status. Run directly, before anything
// connects, with a LoginEvent whose "link" is the refused argument.
class RefuseInvocationCommand final : public fw::Command {
public:
    static inline const QString REFUSED = QStringLiteral("RefuseInvocationCommand.refused");
    static constexpr int EXIT_STATUS = 2;

    void execute() override;
    // The alert's text for a link, in the loaded language; empty for a usable link.
    static QString reason(const QString& link);
};

} // namespace vexa::app
