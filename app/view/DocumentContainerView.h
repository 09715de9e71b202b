#pragma once

#include "app/view/IDocumentContainerView.h"
#include "framework/View.h"

#include <QtQml/qqmlregistration.h>

namespace vexa::app {

class FileView;
class PaintView;

// The document panel: a background, and a content group scaled as a whole by the fit that carries
// the file view and the document's drawing layer, both at the content's own size, centred. It clips
// what lies outside it.
class DocumentContainerView : public fw::View, public IDocumentContainerView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its panel, drawn by its look")
    Q_PROPERTY(bool backgroundShown READ backgroundShown NOTIFY backgroundShownChanged FINAL)
public:
    explicit DocumentContainerView(QQuickItem* parent = nullptr);

    using QQuickItem::setSize;
    void setSize(double w, double h, double scale) override;
    void showFileBg() override;
    void hideFileBg() override;
    void setPaintPage(int fileId, int page) override;
    double viewWidth() const override { return width(); }
    double viewHeight() const override { return height(); }
    int fileId() const override { return fileId_; }

    bool backgroundShown() const { return backgroundShown_; }
    FileView* file() const { return file_; }
    PaintView* paintView() const { return paintView_; }
    QQuickItem* content() const { return content_; }

signals:
    void backgroundShownChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void place();

    QQuickItem* content_;
    FileView* file_;
    PaintView* paintView_;
    bool backgroundShown_ = false;
    bool ownResize_ = false;
    int fileId_ = 0;
    double contentW_ = 0;
    double contentH_ = 0;
    double scale_ = 1;
};

} // namespace vexa::app
