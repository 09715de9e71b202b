#pragma once

#include "app/view/IFileView.h"
#include "framework/View.h"

namespace vexa::app {

class ContentPicture;

// The loaded content of the document panel: a picture, or a paged container in the slot below it.
// It has its parent's full size (the content's own size, set by the panel).
class FileView : public fw::View, public IFileView {
    Q_OBJECT
public:
    explicit FileView(QQuickItem* parent = nullptr);

    void addFileBitmap(const QImage& picture) override;
    void addSwfContainer(const lib::ISwfContainerPtr& container) override;
    lib::ISwfContainerPtr removeSwfContainer() override;
    void setSpriteVisualWH(double w, double h) override;

    lib::ISwfContainerPtr container() const override { return container_; }
    ContentPicture* image() const { return image_; }

private:
    QQuickItem* spriteVisual_;
    ContentPicture* image_;
    ContentPicture* containerPicture_ = nullptr;
    lib::ISwfContainerPtr container_;
};

} // namespace vexa::app
