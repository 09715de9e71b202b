#pragma once

#include "framework/ViewFace.h"

#include <QObject>

namespace vexa::app {

// What the document panel raises: a layout pass it did not cause itself.
class DocumentContainerViewSignals : public QObject {
    Q_OBJECT
signals:
    void viewSizeUpdated();
};

// What the mediator may do to the document panel.
class IDocumentContainerView : public virtual fw::ViewFace {
public:
    DocumentContainerViewSignals notices;

    virtual void setSize(double w, double h, double scale) = 0;
    virtual void showFileBg() = 0;
    virtual void hideFileBg() = 0;
    virtual void setPaintPage(int fileId, int page) = 0;
    virtual double viewWidth() const = 0;
    virtual double viewHeight() const = 0;
    virtual int fileId() const = 0;
};

} // namespace vexa::app
