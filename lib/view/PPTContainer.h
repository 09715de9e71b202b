#pragma once

#include "lib/view/IPresentationPlayer.h"
#include "lib/view/ISwfContainer.h"

#include <QHash>
#include <QRectF>

namespace vexa::lib {

// A slide show through the paged contract: pages are slides, steps their animation steps. Ready
// once the player is available ("swf.redy"); the first sync that lands elsewhere is corrected once;
// a thumbnail is offered each time the playback clock suspends ("swf.frame.thumbChange").
class PPTContainer : public ISwfContainer {
public:
    PPTContainer(IPresentationPlayerPtr player, int id, QSizeF stageSize = {});
    ~PPTContainer() override;

    QList<int> totalFrames() const override { return steps_; }
    int totalPageNum() const override { return pages_; }
    bool isReady() const override { return ready_; }
    double contentHeight() const override { return contentHeight_; }
    double contentWidth() const override { return contentWidth_; }
    int id() const override { return id_; }
    void sync(int page, int step = 0, bool play = true) override;
    QImage thumbnail() override;
    void dispose() override;
    fw::EventDispatcher& events() override { return events_; }
    QImage picture() const override;
    void setOnPictureChanged(std::function<void()> callback) override {
        onPictureChanged_ = std::move(callback);
    }

    void disableKeyboard();
    double scale() const { return scale_; }
    QRectF fixedRect() const { return fixed_; }
    int syncCount() const { return syncCount_; }

private:
    void setUp();
    void fit();
    void clockChanged(IPresentationPlayer::ClockState state);

    IPresentationPlayerPtr player_;
    int id_;
    QSizeF stageSize_;
    double contentWidth_ = 0;
    double contentHeight_ = 0;
    double scale_ = 1;
    QRectF fixed_;
    bool ready_ = false;
    int syncCount_ = 0;
    int pages_ = 0;
    int lastSlide_ = 0;
    int lastStep_ = 0;
    QList<int> steps_;
    bool thumbReady_ = false;
    QHash<QString, QImage> thumbnails_;
    fw::EventDispatcher events_;
    std::function<void()> onPictureChanged_;
};

} // namespace vexa::lib
