/*
 * Declares the item that keeps the video area's state and offers it to the look as read-only
 * properties. Changes come in through the overridden interface calls, are stored in the private
 * fields and are announced by one shared signal. The look binds to the flags, texts and progress,
 * while the three surfaces are placed from C++ by layout(), because their rectangles depend on
 * decoded sizes the look is not given.
 */
#pragma once

#include "app/view/IVideoView.h"
#include "framework/View.h"

#include <QPointer>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace vexa::app {

class VideoSurface;

// The video area: the main teacher's camera, the teacher's head picture and name, a shared screen and
// the shared media file with its progress bar and end label, over the room background. It fills its
// parent and takes no input. The pictures are drawn by three surfaces placed into the look's
// "videoDisplay", "screenVideoDisplay" and "mediaDisplay".
class VideoView : public fw::View, public IVideoView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the main room, drawn by its look")
    Q_PROPERTY(bool bgVisible READ bgVisible NOTIFY changed FINAL)
    Q_PROPERTY(QString bgSource READ bgSource NOTIFY changed FINAL)
    Q_PROPERTY(bool teacherBgVisible READ teacherBgVisible NOTIFY changed FINAL)
    Q_PROPERTY(QString teacherName READ teacherName NOTIFY changed FINAL)
    Q_PROPERTY(QString headSource READ headSource NOTIFY changed FINAL)
    Q_PROPERTY(bool videoVisible READ videoVisible NOTIFY changed FINAL)
    Q_PROPERTY(bool cameraOn READ cameraOn NOTIFY changed FINAL)
    Q_PROPERTY(bool screenVisible READ screenVisible NOTIFY changed FINAL)
    Q_PROPERTY(bool screenOn READ screenOn NOTIFY changed FINAL)
    Q_PROPERTY(bool mediaShown READ mediaShown NOTIFY changed FINAL)
    Q_PROPERTY(bool musicVisible READ musicVisible NOTIFY changed FINAL)
    Q_PROPERTY(bool playerVisible READ playerVisible NOTIFY changed FINAL)
    Q_PROPERTY(bool playing READ playing NOTIFY changed FINAL)
    Q_PROPERTY(double progress READ progress NOTIFY changed FINAL)
    Q_PROPERTY(bool endVisible READ endVisible NOTIFY changed FINAL)
    Q_PROPERTY(QString endText READ endText NOTIFY changed FINAL)
public:
    explicit VideoView(QQuickItem* parent = nullptr);
    ~VideoView() override;

    void updateBg() override;
    // A null image selects the default head picture.
    void updateHead(const QImage& picture) override;
    void showTeahcerBg() override;
    void hideTeacherBg() override;
    void setTeachName(const QString& name) override;
    void showBg() override;
    void hideBg() override;
    // Without a stream this only makes the camera layer visible; it neither attaches nor detaches
    // one.
    void showVideo(const std::shared_ptr<lib::Stream>& stream = nullptr) override;
    void removeVideo() override;
    // Lowers the visible flag only; the stream goes on writing until removeVideo().
    void hideVideo() override;
    void showScreenVideo(const std::shared_ptr<lib::Stream>& stream, int screenWidth,
                         int screenHeight) override;
    void removeScreenVideo() override;
    // Changes visibility alone; removeScreenVideo() is what ends the share's picture.
    void hideScreenVideo() override;
    void showScreenVideoVis() override;
    // Also hides the room background; removeMediaVideo() shows it again. Empty info leaves the
    // known movie size as it is.
    void showMediaVideo(QVideoSink* pictures, const QVariantMap& info) override;
    void removeMediaVideo() override;
    void updateInfo(const QVariantMap& info) override;
    // While this is on, the media picture is hidden.
    void playMusic(bool show = true) override;
    void pauseMusic() override;
    void remuseMusic() override;
    // The label appears for show without replay; with replay enabled it stays hidden even if show
    // is true.
    void showEndBtn(bool show, bool replayEnabled) override;
    void showPlayer() override;
    void hidePlayer() override;
    // Fractions are cut off, and the call also marks the media as playing.
    void changeDuration(double seconds) override;
    void updateTime(double seconds) override;
    void updateBtnStatus(int mediaStatus) override;

    bool bgVisible() const { return bgVisible_; }
    QString bgSource() const { return bgSource_; }
    bool teacherBgVisible() const { return teacherBgVisible_; }
    QString teacherName() const { return teacherName_; }
    QString headSource() const { return headSource_; }
    bool videoVisible() const { return videoVisible_; }
    bool cameraOn() const { return cameraOn_; }
    bool screenVisible() const { return screenVisible_; }
    bool screenOn() const { return screenOn_; }
    bool mediaShown() const { return mediaShown_; }
    bool musicVisible() const { return musicVisible_; }
    bool playerVisible() const { return playerVisible_; }
    bool playing() const { return playing_; }
    double progress() const { return progress_; }
    bool endVisible() const { return endVisible_; }
    QString endText() const { return endText_; }
    // Whole seconds, for C++ callers; the look gets only the progress derived from it.
    int countTime() const { return countTime_; }

    VideoSurface* cameraSurface() const { return camera_; }
    VideoSurface* mediaSurface() const { return media_; }

signals:
    // Shared by all the properties, so one emit makes the look read every bound value again. A
    // setter must store its value before emitting.
    void changed();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // Can run again each time the view enters a window, as it only sets the same hosts anew.
    void placeSurfaces();
    // Must run after any change to the area's size, an attached flag, the music flag or a
    // reference size, or the surfaces keep their old places.
    void layout();

    // Created in the constructor as children of this view, which deletes them; moving them into
    // the look changes only their visual parent.
    VideoSurface* camera_;
    VideoSurface* screen_;
    VideoSurface* media_;
    // Weak, so the view never keeps a stream alive; they are kept to take the sink off again
    // later.
    std::weak_ptr<lib::Stream> cameraStream_;
    std::weak_ptr<lib::Stream> screenStream_;
    // The configured camera size, set at each attach and used until a picture is decoded.
    QSizeF cameraRef_;
    QSizeF screenSize_;
    // While either side is not positive, the media surface stays hidden.
    QSizeF movieSize_;

    bool bgVisible_ = true;
    QString bgSource_;
    bool teacherBgVisible_ = false;
    QString teacherName_;
    QString headSource_;
    // Whether the layer may show, apart from whether a stream is attached, which cameraOn_ tells.
    bool videoVisible_ = true;
    bool cameraOn_ = false;
    bool screenVisible_ = true;
    bool screenOn_ = false;
    bool mediaShown_ = false;
    bool musicVisible_ = false;
    bool playerVisible_ = false;
    bool playing_ = false;
    // In percent, from 0 to 100.
    double progress_ = 0;
    // Divisor of the progress; 0 means no known duration.
    int countTime_ = 0;
    bool endVisible_ = false;
    // Empty until showEndBtn() first runs.
    QString endText_;
};

} // namespace vexa::app
