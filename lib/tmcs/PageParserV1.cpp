/*
 * Builds a PageVO for each "page" under the manifest's first "pages" element, passing its
 * references to an action parser obtained once from the factory.
 */
#include "lib/tmcs/PageParserV1.h"

#include "lib/tmcs/ManifestXml.h"
#include "lib/tmcs/ParserFactory.h"

namespace vexa::lib {

PageParserV1::PageParserV1(ParserFactory* factory)
    : Parser(factory)
    , actions_(factory->getActionParser(1)) {}

PageParserV1::~PageParserV1() = default;

QList<PageVO> PageParserV1::paraserPages(const QDomElement& manifest) {
    QList<PageVO> pages;
    // Without a "pages" element this is a null element with no children, so the result is an empty
    // list.
    const QDomElement list = ManifestXml::child(manifest, QStringLiteral("pages"));
    for (const QDomElement& element : ManifestXml::children(list, QStringLiteral("page"))) {
        PageVO page;
        page.title = element.attribute(QStringLiteral("title"));
        page.id = element.attribute(QStringLiteral("id"));
        page.parent = element.attribute(QStringLiteral("parent"));
        // References repeating an identifier append to the same list, in document order.
        for (const QDomElement& ref : ManifestXml::children(element, QStringLiteral("resourceref")))
            page.resources[ref.attribute(QStringLiteral("identifier"))].append(
                actions_->parser(ref).value<ActionVO>());
        pages.append(page);
    }
    return pages;
}

} // namespace vexa::lib
