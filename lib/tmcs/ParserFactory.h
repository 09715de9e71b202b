#pragma once

#include "lib/service/parse/IParser.h"

#include <QString>
#include <memory>

namespace vexa::lib {

class IPageParser;
class IResParser;

// Makes the manifest parsers of a manifest version; only version 1 has parsers.
class ParserFactory {
public:
    static inline const QString DOC_SCO = QStringLiteral("docsco");
    static inline const QString MEDIA_SCO = QStringLiteral("mediasco");

    std::unique_ptr<IPageParser> getPageParser(double version);
    std::unique_ptr<IParser> getMediaScoParser(double version) { return nullptr; }
    std::unique_ptr<IParser> getActionParser(double version);
    std::unique_ptr<IResParser> getResourceParser(double version);
};

} // namespace vexa::lib
