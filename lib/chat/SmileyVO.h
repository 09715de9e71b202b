#pragma once

#include <QImage>
#include <QString>
#include <memory>

namespace vexa::lib {

// One entry of the smiley tables: a list smiley (shown as an animation) or a custom picture.
class SmileyVO {
public:
    static inline const QString MOVIE_CLIP = QStringLiteral("movieClip");
    static inline const QString BITMAP_DATA = QStringLiteral("bitmapData");

    int type = 0; // 0 ordinary or custom, 1 magic
    QString mName;
    QString iconUrl;
    QString iconType;
    QString iconStr;
    QImage bitmapData;
};

using SmileyVOPtr = std::shared_ptr<SmileyVO>;

} // namespace vexa::lib
