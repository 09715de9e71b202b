#pragma once

#include "lib/tmcs/IPageParser.h"
#include "lib/tmcs/Parser.h"

#include <memory>

namespace vexa::lib {

class ActionParserV1;

// The pages of a manifest, in document order, each with its actions per resource.
class PageParserV1 final : public Parser, public IPageParser {
public:
    explicit PageParserV1(ParserFactory* factory);
    ~PageParserV1() override;
    QList<PageVO> paraserPages(const QDomElement& manifest) override;

private:
    std::unique_ptr<IParser> actions_;
};

} // namespace vexa::lib
