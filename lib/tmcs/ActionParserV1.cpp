/*
 * Turns the attributes of one element into an ActionVO for the executers to act on.
 */
#include "lib/tmcs/ActionParserV1.h"

#include "lib/tmcs/ActionExecuterFactory.h"

#include <QJsonDocument>

namespace vexa::lib {

ActionVO ActionParserV1::action(const QDomElement& resourceRef) {
    ActionVO vo;
    vo.resourceId = resourceRef.attribute(QStringLiteral("identifier"));
    const QString name = resourceRef.attribute(QStringLiteral("action"));
    // The match is exact and case-sensitive: "ALPHA" gives 2, while "alpha" or a missing attribute
    // gives 0, for which the factory returns null.
    vo.action = name == QLatin1String("LAYER")   ? ActionExecuterFactory::LAYER
                : name == QLatin1String("ALPHA") ? ActionExecuterFactory::ALPHA
                                                 : 0;
    // Parameters that are not a JSON object leave the action without parameters.
    vo.param = QJsonDocument::fromJson(resourceRef.attribute(QStringLiteral("param")).toUtf8()).object();
    return vo;
}

} // namespace vexa::lib
