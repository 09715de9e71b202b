#pragma once

#include "platform/loader/ClipMovie.h"

#include <QQuickPaintedItem>
#include <QTimer>
#include <memory>

namespace vexa::platform {
class ResourceLoader;
}

namespace vexa::lib {

// One inline smiley: a 24 x 24 box that shows the smiley's animation once its clip has loaded. A
// missing or unreadable clip leaves the empty box, so the icon keeps its room in the text.
class SmilyIconSprite : public QQuickPaintedItem {
    Q_OBJECT
public:
    static inline const QString CLIP_FOLDER = QStringLiteral("assets/swf/smile/");
    static constexpr int SIZE = 24;

    explicit SmilyIconSprite(QQuickItem* parent = nullptr);
    ~SmilyIconSprite() override;

    void load(const QString& iconUrl);
    void destroy();

    const platform::ClipMoviePtr& movie() const { return movie_; }
    bool hasLoader() const { return loader_ != nullptr; }
    void paint(QPainter* painter) override;

private:
    void onLoaded();

    platform::ResourceLoader* loader_ = nullptr; // a child of this item
    QString address_;
    platform::ClipMoviePtr movie_;
    QTimer frames_;
};

} // namespace vexa::lib
