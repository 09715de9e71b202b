#pragma once

#include "lib/paint/CaptureLayer.h"
#include "lib/paint/IDrawLineInput.h"

#include <QPointF>
#include <QString>
#include <functional>

namespace vexa::lib {

// What every capture tool shares: the listening, the common press and release, and the record.
class BaseDrawIn : public IDrawLineInput {
public:
    explicit BaseDrawIn(int tool);
    ~BaseDrawIn() override;

    PaintVO getData() const override { return record_; }
    void setStyleVo(std::shared_ptr<PaintStyleVO> style) override { pen_ = std::move(style); }
    PaintStyleVO getStyleVo() const override { return *pen_; }
    void remove() override;
    void setStage(CaptureLayer* layer, double width, double height) override;
    void setMouseIcon(const QImage& icon) override { mouseIcon_ = icon; }
    void setIsDoc(bool isDoc) override { isDoc_ = isDoc; }
    void completeHandler() override {}

    int tool() const { return tool_; }
    bool drawing() const { return canDraw_; }

    // Element ids: milliseconds since 1970 less 1432620000000, wrapped to 32 bits; a text's are
    // whole seconds since 1970.
    static int elementId(qint64 msSinceEpoch);
    static int textId(qint64 msSinceEpoch);
    // Where the tools read the time (tests set their own).
    static void setClock(std::function<qint64()> clock);
    static qint64 now();

protected:
    virtual void onInput(CaptureLayer::Input input, QPointF at);
    void commonPress(QPointF at);
    void commonRelease(QPointF at);
    virtual void pressStep(QPointF) {}
    virtual void moveStep(QPointF) {}
    virtual void releaseStep();
    // The id a new record gets.
    virtual int newId() const { return elementId(now()); }
    // The record's extent (the drawn object's width and height on the layer).
    virtual QSizeF extent() const;
    void output();
    void report(const QString& type, const PaintVO& record);
    bool inside(QPointF at) const { return at.x() > 0 && at.x() < width_ && at.y() > 0 && at.y() < height_; }
    CaptureLayer::Element* current();

    CaptureLayer* layer_ = nullptr;
    double width_ = 0;
    double height_ = 0;
    QString current_; // the name of the element being drawn
    PaintVO record_;
    std::shared_ptr<PaintStyleVO> pen_;
    bool canDraw_ = false;
    int tool_;
    int x_ = 0;
    int y_ = 0;
    int startX_ = 0;
    int startY_ = 0;
    int endX_ = 0;
    int endY_ = 0;
    QString text_;
    QImage mouseIcon_;
    bool isDoc_ = false;

private:
    int listener_ = 0;
};

} // namespace vexa::lib
