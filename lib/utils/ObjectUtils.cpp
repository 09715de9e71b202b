/*
 * Rebuilds a QVariant tree as plain data by walking it recursively: containers are filled anew
 * entry by entry, and a QObject becomes a map from property name to copied value. The public call
 * starts the walk at depth 0, and each nested value goes back through the same function one level
 * deeper, so a single limit covers the whole tree. No state is kept between calls.
 */
#include "lib/utils/ObjectUtils.h"

#include <QMetaProperty>
#include <QObject>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>

namespace vexa::lib {

namespace {
// Objects that refer to each other back up would recurse forever; the depth of a record is small.
constexpr int maxDepth = 64;

QVariant copy(const QVariant& value, int depth) {
    // A value at depth 64 is still copied, one at depth 65 becomes an invalid QVariant; that ends
    // a cycle such as a parent and child naming each other.
    if (depth > maxDepth) return {};
    const int type = value.typeId();
    if (type == QMetaType::QVariantMap) {
        QVariantMap out;
        const QVariantMap in = value.toMap();
        for (auto it = in.cbegin(); it != in.cend(); ++it)
            out.insert(it.key(), copy(it.value(), depth + 1));
        return out;
    }
    if (type == QMetaType::QVariantHash) {
        QVariantHash out;
        const QVariantHash in = value.toHash();
        for (auto it = in.cbegin(); it != in.cend(); ++it)
            out.insert(it.key(), copy(it.value(), depth + 1));
        return out;
    }
    if (type == QMetaType::QVariantList) {
        QVariantList out;
        for (const QVariant& v : value.toList())
            out.append(copy(v, depth + 1));
        return out;
    }
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        const QObject* object = value.value<QObject*>();
        // A null object pointer gives an invalid QVariant, not an empty map.
        if (!object) return {};
        QVariantMap out;
        const QMetaObject* meta = object->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            // QObject itself declares objectName, so without this test each object's map would
            // carry it.
            if (!p.isReadable() || qstrcmp(p.name(), "objectName") == 0) continue;
            out.insert(QString::fromLatin1(p.name()), copy(p.read(object), depth + 1));
        }
        // Properties set only at run time are not in the meta-object and have to be gathered
        // separately.
        for (const QByteArray& name : object->dynamicPropertyNames())
            out.insert(QString::fromUtf8(name), copy(object->property(name.constData()), depth + 1));
        return out;
    }
    return value;
}
} // namespace

QVariant ObjectUtils::clone(const QVariant& value) {
    return copy(value, 0);
}

} // namespace vexa::lib
