#pragma once

#include "lib/view/IImageContainer.h"

namespace vexa::lib {

// A picture of one file. No road of this client makes one; it is kept for hosts that show pictures
// in containers.
class ImageContainer final : public IImageContainer {
public:
    ImageContainer(QImage picture, int id);

    double contentHeight() const override { return picture_.height(); }
    double contentWidth() const override { return picture_.width(); }
    int id() const override { return id_; }
    QImage thumbnail() override { return picture_; }
    void dispose() override;
    fw::EventDispatcher& events() override { return events_; }

    // The view calls this when it first shows the container: a picture is shown and announced once.
    void addedToStage();
    bool shown() const { return shown_; }

private:
    QImage picture_;
    int id_;
    bool added_ = false;
    bool shown_ = false;
    fw::EventDispatcher events_;
};

} // namespace vexa::lib
