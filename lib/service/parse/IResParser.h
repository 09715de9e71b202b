#pragma once

#include "lib/service/parse/IParser.h"

#include <QString>

namespace vexa::lib {

// A resource parser that also remembers the kind ("restype") of each resource it parsed.
class IResParser : public IParser {
public:
    // Null for an identifier no parse has recorded.
    virtual QString getType(const QString& resourceId) const = 0;
};

} // namespace vexa::lib
