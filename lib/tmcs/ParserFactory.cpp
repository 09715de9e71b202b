/*
 * Makes a new version 1 parser per call, owned by the caller; other versions give null.
 */
#include "lib/tmcs/ParserFactory.h"

#include "lib/tmcs/ActionParserV1.h"
#include "lib/tmcs/PageParserV1.h"
#include "lib/tmcs/ResourceParserV1.h"

namespace vexa::lib {

std::unique_ptr<IPageParser> ParserFactory::getPageParser(double version) {
    if (version != 1) return nullptr;
    // The PageParserV1 constructor calls getActionParser on this factory at once, and the parser
    // keeps the raw pointer without owning it.
    return std::make_unique<PageParserV1>(this);
}

std::unique_ptr<IParser> ParserFactory::getActionParser(double version) {
    if (version != 1) return nullptr;
    return std::make_unique<ActionParserV1>(this);
}

std::unique_ptr<IResParser> ParserFactory::getResourceParser(double version) {
    if (version != 1) return nullptr;
    return std::make_unique<ResourceParserV1>(this);
}

} // namespace vexa::lib
