#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// A vector icon drawn from a path text of PathDataUtil, scaled to the item's height and centred.
class PathIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)
public:
    explicit PathIcon(QQuickItem* parent = nullptr);
    QString path() const { return path_; }
    void setPath(const QString& path);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QString path_;
    QColor color_ = QColor(0x33, 0x33, 0x33);
};

} // namespace vexa::app
