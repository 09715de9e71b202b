#pragma once

#include "lib/service/parse/IResParser.h"
#include "lib/tmcs/Parser.h"

#include <QHash>

namespace vexa::lib {

// The resources of a manifest: their file addresses ("list") and identifiers ("ids"), in order; the
// kind of each identifier is remembered across every manifest this parser reads.
class ResourceParserV1 final : public Parser, public IResParser {
public:
    using Parser::Parser;
    QVariant parser(const QDomElement& manifest) override;
    QString getType(const QString& resourceId) const override { return types_.value(resourceId); }

private:
    QHash<QString, QString> types_;
};

} // namespace vexa::lib
