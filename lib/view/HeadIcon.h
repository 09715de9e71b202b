#pragma once

#include "framework/EventDispatcher.h"
#include "lib/view/IHeadIcon.h"

#include <QQuickPaintedItem>
#include <QString>

namespace vexa::lib {

// A small box with a default head picture from the asset packs, covered by the user's photo once
// it has arrived. Setting a user id raises the photo request on the icon's own dispatcher (events()),
// not on the bus: the holder passes it on and hands the HeadIconEvent's bitmap to updateHead.
class HeadIcon : public QQuickPaintedItem, public IHeadIcon {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("用户头像HeadIcon");
    static inline const QString MAN = QStringLiteral("manHead");
    static inline const QString GIRL = QStringLiteral("girlHead");
    static inline const QString TEACHER = QStringLiteral("teachHead");
    static inline const QString NO_HEAD = QStringLiteral("nohead");

    explicit HeadIcon(double width = 10, double height = 10, QQuickItem* parent = nullptr);

    int userId() const override { return userId_; }
    void setUserId(int id) override;
    void updateHead(const QImage& photo) override;

    double headWidth() const { return headWidth_; }
    double headHeight() const { return headHeight_; }
    // Only stored: the layers follow at the next updateWH or photo.
    void setHeadWidth(double width) { headWidth_ = width; }
    void setHeadHeight(double height) { headHeight_ = height; }

    void updateDefaultSex(int sex);
    void setTeachHead();
    void setNoHead();
    void updateWH(double width, double height);
    void destroy();

    fw::EventDispatcher& events() { return events_; }

    // The layers as drawn, for holders and tests.
    QImage defaultHead() const { return defaultHead_; }
    QImage headBitmap() const { return headBitmap_; }
    bool destroyed() const { return destroyed_; }

    void paint(QPainter* painter) override;

private:
    void chooseDefault(const QString& name);
    QImage emptyCanvas() const;

    fw::EventDispatcher events_;
    double headWidth_;
    double headHeight_;
    int userId_ = 0;
    QImage defaultHead_;
    // The default layer keeps the scale that fitted its first picture (or the last updateWH).
    double defaultScaleX_ = 1;
    double defaultScaleY_ = 1;
    QImage headBitmap_;
    double photoScaleX_ = 1;
    double photoScaleY_ = 1;
    bool destroyed_ = false;
};

} // namespace vexa::lib
