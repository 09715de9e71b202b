#pragma once

#include "lib/tmcs/ActionVO.h"
#include "lib/tmcs/Parser.h"

namespace vexa::lib {

// One "resourceref" element as its action record.
class ActionParserV1 final : public Parser {
public:
    using Parser::Parser;
    QVariant parser(const QDomElement& resourceRef) override {
        return QVariant::fromValue(action(resourceRef));
    }
    static ActionVO action(const QDomElement& resourceRef);
};

} // namespace vexa::lib
