// The shipped smiley pictures as a participant meets them: every entry of both tables has its own
// 24 x 24 picture, and the faces and things that name a feeling or a thing look like it. The sheet
// (smiley-sheet.png beside the build) shows each at chat size and enlarged, with its name.
#include "support/Pixels.h"

#include <QDomDocument>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct Entry {
    QString icon, name;
};

QList<Entry> table(const QString& file, const QString& nameKey) {
    QList<Entry> out;
    QFile f(QStringLiteral(VEXA_SOURCE_DIR "/assets/") + file);
    QDomDocument doc;
    if (!f.open(QIODevice::ReadOnly) || !doc.setContent(&f)) return out;
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("icon")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("icon")))
        out.append({e.attribute(QStringLiteral("url")), e.attribute(nameKey)});
    return out;
}

QImage still(const QString& icon) {
    return QImage(QStringLiteral(VEXA_SOURCE_DIR "/assets/smile/") + icon + QStringLiteral(".png"))
        .convertToFormat(QImage::Format_ARGB32);
}

QHash<QString, QImage> byName() {
    QHash<QString, QImage> out;
    for (const Entry& e : table(QStringLiteral("smiley.xml"), QStringLiteral("str")))
        out.insert(e.name, still(e.icon));
    return out;
}

bool dark(QRgb c) {
    return qAlpha(c) > 160 && qRed(c) < 110 && qGreen(c) < 90 && qBlue(c) < 90;
}

// How far the middle of a face's mouth sits below its ends (pixels): above 0 for a smile, below 0 for
// a frown. The mouth is the dark ink in the lower part of the face.
double mouthBend(const QImage& image) {
    QMap<int, QList<int>> rows; // column -> rows of dark ink
    for (int y = 13; y <= 20; ++y)
        for (int x = 4; x <= 19; ++x)
            if (dark(image.pixel(x, y))) rows[x] << y;
    if (rows.size() < 5) return 0;
    const int left = rows.firstKey(), right = rows.lastKey();
    const double centre = (left + right) / 2.0;
    double middle = 0, ends = 0;
    int nMiddle = 0, nEnds = 0;
    for (auto it = rows.begin(); it != rows.end(); ++it)
        for (int y : it.value()) {
            if (std::abs(it.key() - centre) <= 1.0) {
                middle += y;
                ++nMiddle;
            } else if (it.key() <= left + 1 || it.key() >= right - 1) {
                ends += y;
                ++nEnds;
            }
        }
    if (!nMiddle || !nEnds) return 0;
    return middle / nMiddle - ends / nEnds;
}

// The share of the picture's drawn pixels near a colour.
double shareNear(const QImage& image, QColor colour, int tolerance = 60) {
    int drawn = 0, near = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) < 160) continue;
            ++drawn;
            if (std::abs(qRed(c) - colour.red()) <= tolerance &&
                std::abs(qGreen(c) - colour.green()) <= tolerance &&
                std::abs(qBlue(c) - colour.blue()) <= tolerance)
                ++near;
        }
    return drawn ? double(near) / drawn : 0;
}

const QColor FACE_YELLOW(255, 204, 51);

TEST(SmileySheet, EveryEntryOfBothTablesHasAPictureOfItsOwnAndTheSheetShowsThemAtChatSize) {
    const QList<Entry> ordinary = table(QStringLiteral("smiley.xml"), QStringLiteral("str"));
    const QList<Entry> magic = table(QStringLiteral("magicSmiley.xml"), QStringLiteral("name"));
    ASSERT_EQ(ordinary.size(), 133);
    ASSERT_EQ(magic.size(), 27);
    const QList<Entry> all = ordinary + magic;

    constexpr int COLUMNS = 8, CELL_W = 150, CELL_H = 84;
    QImage sheet(COLUMNS * CELL_W, int((all.size() + COLUMNS - 1) / COLUMNS) * CELL_H, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(13);
    p.setFont(font);
    QSet<QByteArray> seen;
    for (int i = 0; i < all.size(); ++i) {
        const Entry& e = all.at(i);
        const QImage picture = still(e.icon);
        ASSERT_FALSE(picture.isNull()) << qPrintable(e.icon) << " " << qPrintable(e.name);
        EXPECT_EQ(picture.size(), QSize(24, 24)) << qPrintable(e.name);
        // Something is drawn, and no two names share a picture.
        EXPECT_TRUE(
            vexa::test::pixels::differsFromBackground(picture, picture.rect(), QColor(0, 0, 0, 0), 0.15))
            << qPrintable(e.name);
        const QByteArray bytes(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
        EXPECT_FALSE(seen.contains(bytes)) << qPrintable(e.name) << " looks like another smiley";
        seen.insert(bytes);

        const QPoint at((i % COLUMNS) * CELL_W, (i / COLUMNS) * CELL_H);
        p.drawImage(at + QPoint(8, 8), picture);                        // as in a chat row
        p.drawImage(QRect(at + QPoint(40, 6), QSize(72, 72)), picture); // enlarged
        p.setPen(Qt::black);
        p.drawText(QRect(at + QPoint(4, 36), QSize(36, 40)), Qt::AlignCenter | Qt::TextWordWrap, e.name);
        p.setPen(QColor(150, 150, 150));
        p.drawText(QRect(at + QPoint(112, 6), QSize(38, 16)), Qt::AlignLeft, e.icon);
    }
    p.end();
    EXPECT_FALSE(vexa::test::pixels::save(sheet, QStringLiteral("smiley-sheet.png")).isEmpty());
}

// The buttons of the chat bar send these two; the grin has its entry.
TEST(SmileySheet, TheFlowerButtonsRoseIsARedBloomOnAGreenStemAndTheGrinHasItsPicture) {
    const auto pictures = byName();
    ASSERT_TRUE(pictures.contains(QStringLiteral("玫瑰")));
    ASSERT_TRUE(pictures.contains(QStringLiteral("呲牙")));
    const QImage rose = pictures.value(QStringLiteral("玫瑰"));
    const QImage top = rose.copy(0, 0, 24, 12), bottom = rose.copy(0, 14, 24, 10);
    EXPECT_GT(shareNear(top, QColor(220, 30, 40)), 0.5) << "the bloom is red";
    EXPECT_GT(shareNear(bottom, QColor(60, 160, 60)), 0.5) << "the stem and leaves are green";
    EXPECT_LT(shareNear(rose, FACE_YELLOW), 0.05) << "no face";
    // The grin shows its teeth: white across the mouth, where a smile has none.
    const QRect mouth(6, 13, 12, 6);
    EXPECT_GT(shareNear(pictures.value(QStringLiteral("呲牙")).copy(mouth), Qt::white, 50), 0.15);
    EXPECT_LT(shareNear(pictures.value(QStringLiteral("微笑")).copy(mouth), Qt::white, 50), 0.02);
}

struct FaceCase {
    const char* name;
    int bend; // 1 smiles, -1 frowns
};

class SmileyFace : public testing::TestWithParam<FaceCase> {};

TEST_P(SmileyFace, TheMouthBendsAsTheNameFeels) {
    const FaceCase& c = GetParam();
    const QImage face = byName().value(QString::fromUtf8(c.name));
    ASSERT_FALSE(face.isNull()) << c.name;
    const double bend = mouthBend(face);
    if (c.bend > 0)
        EXPECT_GT(bend, 1.0) << c.name << " should smile";
    else
        EXPECT_LT(bend, -1.0) << c.name << " should frown";
}

INSTANTIATE_TEST_SUITE_P(Feelings, SmileyFace,
                         testing::Values(FaceCase{"开心", 1}, FaceCase{"微笑", 1}, FaceCase{"眨眼", 1},
                                         FaceCase{"难过", -1}, FaceCase{"伤心", -1}, FaceCase{"流泪", -1},
                                         FaceCase{"生气", -1}, FaceCase{"头疼", -1}));

} // namespace
