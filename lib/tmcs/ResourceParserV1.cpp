/*
 * Reads a manifest's resources into two parallel lists and records their kinds for later getType
 * calls.
 */
#include "lib/tmcs/ResourceParserV1.h"

#include "lib/tmcs/ManifestXml.h"

#include <QStringList>
#include <QVariantMap>

namespace vexa::lib {

namespace {
const QString XML_NAMESPACE = QStringLiteral("http://www.w3.org/XML/1998/namespace");
}

QVariant ResourceParserV1::parser(const QDomElement& manifest) {
    QStringList list;
    QStringList ids;
    const QDomElement resources = ManifestXml::child(manifest, QStringLiteral("resources"));
    QString base = resources.attributeNS(XML_NAMESPACE, QStringLiteral("base"));
    // A document parsed without namespace processing keeps this attribute under its literal
    // prefixed name.
    if (base.isEmpty()) base = resources.attribute(QStringLiteral("xml:base"));
    for (const QDomElement& resource : ManifestXml::children(resources, QStringLiteral("resource"))) {
        const QString id = resource.attribute(QStringLiteral("identifier"));
        const QDomElement file = ManifestXml::child(resource, QStringLiteral("file"));
        // Plain joining with no separator: "res/" and "a.png" give "res/a.png". A resource without
        // a file still adds an entry, so both lists stay aligned by index.
        list.append(base + file.attribute(QStringLiteral("href")));
        ids.append(id);
        types_.insert(id, resource.attribute(QStringLiteral("restype")));
    }
    return QVariantMap{{QStringLiteral("list"), list}, {QStringLiteral("ids"), ids}};
}

} // namespace vexa::lib
