/*
 * Builds the smiley tables from two XML lists and keeps them, with their code lists, in static
 * members that the whole process shares. The lists must be handed in first and the tables built
 * next; custom and failed entries can be added only after that. Failed entries are custom entries
 * that are also remembered by key, so they can be taken out of the table again one by one or all
 * together.
 */
#include "lib/utils/SmileyDataHelper.h"

#include <QDomElement>
#include <QDomNodeList>

namespace vexa::lib {

namespace {

// Collects the icon elements directly below the root in document order. A document without a root
// gives an empty list, so a build from it makes empty tables, not null ones.
QList<QDomElement> icons(const QDomDocument& doc) {
    QList<QDomElement> out;
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("icon")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("icon")))
        out.append(e);
    return out;
}

SmileyVOPtr customEntry(const QImage& picture, const QString& code) {
    auto vo = std::make_shared<SmileyVO>();
    vo->iconType = SmileyVO::BITMAP_DATA;
    vo->iconStr = code;
    vo->bitmapData = picture;
    return vo;
}

} // namespace

SmileyDataHelper& SmileyDataHelper::getInstance() {
    static SmileyDataHelper instance;
    return instance;
}

void SmileyDataHelper::initData(const QDomDocument& smileyXml, const QDomDocument& magicXml) {
    // A QDomDocument shares its nodes when assigned, so a plain assignment would let later edits
    // by the caller show up here; cloning the node cuts that link.
    smileyXml_ = smileyXml.cloneNode(true).toDocument();
    magicXml_ = magicXml.cloneNode(true).toDocument();
}

// Needs the lists kept by initData.
void SmileyDataHelper::initSmileyDatas() {
    smileyConfig = std::make_shared<Table>();
    for (const QDomElement& icon : icons(smileyXml_)) {
        auto vo = std::make_shared<SmileyVO>();
        vo->type = 0;
        vo->iconUrl = icon.attribute(QStringLiteral("url"));
        vo->iconType = SmileyVO::MOVIE_CLIP;
        vo->iconStr = SMILEY_PREFIX + icon.attribute(QStringLiteral("str"));
        smileyConfig->append(vo);
        ids.append(vo->iconStr);
    }
    // The line breaks are listed as codes too, after those of the icons.
    ids << QStringLiteral("\n") << QStringLiteral("\r");
    // On the first build this snapshot holds the listed codes and the line breaks; custom codes
    // added afterwards go into ids alone.
    sysIds = ids;

    magicSmileyConfig = std::make_shared<Table>();
    for (const QDomElement& icon : icons(magicXml_)) {
        auto vo = std::make_shared<SmileyVO>();
        vo->type = 1;
        vo->mName = icon.attribute(QStringLiteral("name"));
        vo->iconUrl = icon.attribute(QStringLiteral("url"));
        vo->iconType = SmileyVO::MOVIE_CLIP;
        vo->iconStr = MAGIC_PREFIX + vo->mName;
        magicSmileyConfig->append(vo);
        magicIds.append(vo->iconStr);
    }
    magicIds << QStringLiteral("\n") << QStringLiteral("\r");
    // A new map goes with the new table, since the old map's entries belong to the table just
    // replaced.
    failMap_ = std::make_shared<QHash<QString, SmileyVOPtr>>();
}

// The first icon with this url wins.
QString SmileyDataHelper::getMagicName(const QString& iconUrl) {
    for (const QDomElement& icon : icons(magicXml_))
        if (icon.attribute(QStringLiteral("url")) == iconUrl) return icon.attribute(QStringLiteral("name"));
    return QString(QLatin1String(""));
}

// The code is used as given, without a prefix, and goes into both the table and ids, which must
// stay in step.
SmileyVOPtr SmileyDataHelper::addCustomSmileyData(const QImage& picture, const QString& code) {
    if (!smileyConfig) return nullptr;
    SmileyVOPtr vo = customEntry(picture, code);
    smileyConfig->append(vo);
    ids.append(code);
    return vo;
}

void SmileyDataHelper::addFailSmileyData(const QString& key) {
    if (!failMap_) return;
    // The entry shows the failBitmapData of this moment; setting another picture later does not
    // change entries already made.
    failMap_->insert(key, addCustomSmileyData(failBitmapData, key));
}

// The map keeps its entry after the removal. A repeated call finds it there but no longer in the
// table, and so leaves ids alone.
void SmileyDataHelper::removeFailSmileyData(const QString& key) {
    if (!failMap_ || !smileyConfig) return;
    const SmileyVOPtr vo = failMap_->value(key);
    if (!vo) return;
    // Taken out once: a second removal must not take another entry's code.
    if (smileyConfig->removeOne(vo)) ids.removeOne(vo->iconStr);
}

void SmileyDataHelper::removeAllFailSmileyData() {
    if (!failMap_) return;
    for (const QString& key : failMap_->keys())
        removeFailSmileyData(key);
    // Drops the entries that the single removals left in the map.
    failMap_ = std::make_shared<QHash<QString, SmileyVOPtr>>();
}

void SmileyDataHelper::resetForTest() {
    smileyConfig.reset();
    magicSmileyConfig.reset();
    ids.clear();
    sysIds.clear();
    magicIds.clear();
    failBitmapData = QImage();
    smileyXml_ = QDomDocument();
    magicXml_ = QDomDocument();
    failMap_.reset();
}

} // namespace vexa::lib
