#pragma once

#include "lib/service/parse/IParser.h"

namespace vexa::lib {

class ParserFactory;

// The base of the manifest parsers of version 1; it holds the factory that made it.
class Parser : public virtual IParser {
public:
    explicit Parser(ParserFactory* factory)
        : pf(factory) {}
    QVariant parser(const QDomElement&) override { return {}; }

protected:
    ParserFactory* pf;
};

} // namespace vexa::lib
