#pragma once

#include "lib/view/ISwfContainer.h"
#include "platform/ITimerService.h"
#include "platform/loader/ClipMovie.h"
#include "platform/loader/ClipTicker.h"

#include <QHash>
#include <QStringList>
#include <memory>

namespace vexa::lib {

// An animation document as pages. A clip of exactly two scenes is paged by the frame labels of its
// second scene ("frame_anm"); any other clip by its scenes, the first scene being no page
// ("scenes_anm"). The clip is ticked on the timer service at its frame rate from construction to
// dispose, and the container reports the pages its playhead reaches.
class kidsAnmContainer final : public ISwfContainer {
public:
    static inline const QString FRAME_ANM = QStringLiteral("frame_anm");
    static inline const QString SCENES_ANM = QStringLiteral("scenes_anm");

    kidsAnmContainer(platform::ClipMoviePtr clip, int id, platform::ITimerService* timers);
    ~kidsAnmContainer() override;

    QList<int> totalFrames() const override { return {}; }
    int totalPageNum() const override { return totalPages_; }
    bool isReady() const override { return isReady_; }
    double contentHeight() const override { return contentHeight_; }
    double contentWidth() const override { return contentWidth_; }
    int id() const override { return id_; }
    void sync(int page, int step = 0, bool play = true) override;
    QImage thumbnail() override;
    void dispose() override;
    fw::EventDispatcher& events() override { return events_; }
    QImage picture() const override;
    void setOnPictureChanged(std::function<void()> callback) override { onPicture_ = std::move(callback); }

    const QString& layout() const { return layout_; }
    int currentPage() const { return currentPage_; }
    // Thumbnail delay of each page in milliseconds (label layout only).
    const QList<int>& delays() const { return delays_; }
    bool thumbnailReady() const { return thumbReady_; }
    bool disposed() const { return disposed_; }
    const platform::ClipMoviePtr& clip() const { return clip_; }

private:
    struct Label {
        QString name;
        int frame = 1;
    };

    void onEnterFrame();
    void onFrameLabel(int index);
    void reportPage(int page);
    void restartThumbnail(int delayMs);
    void pictureChanged();

    platform::ClipMoviePtr clip_;
    int id_;
    platform::ITimerService* timers_;
    std::unique_ptr<platform::ClipTicker> ticker_;
    fw::EventDispatcher events_;
    std::function<void()> onPicture_;

    bool isReady_ = false;
    bool disposed_ = false;
    double contentWidth_ = 0;
    double contentHeight_ = 0;
    QHash<int, QImage> thumbnails_;
    QStringList scenes_;
    QList<Label> labels_;
    QString layout_;
    QString lastScene_;
    QString lastLabel_;
    bool sceneSeen_ = false;
    bool labelSeen_ = false;
    int totalPages_ = 0;
    int currentPage_ = 0;
    int thumbTimer_ = 0;
    QList<int> delays_;
    bool thumbReady_ = false;
    QList<int> subscriptions_;
};

} // namespace vexa::lib
