#pragma once

#include <QDomDocument>
#include <QFile>
#include <QString>
#include <stdexcept>

namespace vexa::test {

// A parsed XML file; throws when it cannot be read, so a missing fixture fails loudly.
inline QDomDocument loadXml(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot open " + path.toStdString());
    QDomDocument doc;
    if (!doc.setContent(&file)) throw std::runtime_error("not XML: " + path.toStdString());
    return doc;
}

inline QString fixture(const QString& relative) {
    return QStringLiteral(VEXA_TEST_FIXTURES "/") + relative;
}

inline QString shippedAsset(const QString& name) {
    return QStringLiteral(VEXA_SOURCE_DIR "/assets/") + name;
}

} // namespace vexa::test
