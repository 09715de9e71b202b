#pragma once

#include <QDomElement>
#include <QList>
#include <QString>

namespace vexa::lib {

// Elements of a courseware manifest live in the default namespace its root declares; a manifest
// whose root declares none is read by plain element names.
class ManifestXml {
public:
    static QString namespaceOf(const QDomElement& element) {
        const QDomElement root = element.ownerDocument().documentElement();
        return root.isNull() ? element.namespaceURI() : root.namespaceURI();
    }
    static bool is(const QDomElement& element, const QString& ns, const QString& name) {
        const QString local = element.localName().isEmpty() ? element.tagName() : element.localName();
        return local == name && element.namespaceURI() == ns;
    }
    static QList<QDomElement> children(const QDomElement& parent, const QString& name) {
        const QString ns = namespaceOf(parent);
        QList<QDomElement> out;
        for (QDomElement child = parent.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            if (is(child, ns, name)) out.append(child);
        return out;
    }
    static QDomElement child(const QDomElement& parent, const QString& name) {
        const QList<QDomElement> all = children(parent, name);
        return all.isEmpty() ? QDomElement() : all.first();
    }
};

} // namespace vexa::lib
