/*
 * Connects the document panel with the UI model and the event bus. The panel's size goes into the
 * model at registration and after each pass the panel reports, followed by UPDATE_W_H_INIT. In the
 * other direction, DOCUMENT_RESIZE brings a fit for the panel, which is ignored until
 * CONTENT_W_H_INIT has been heard once.
 */
#include "app/view/DocumentContainerViewMediator.h"
#include "app/event/DocumentContainerViewEvent.h"
#include "app/event/FileViewEvent.h"
#include "app/model/IUIModel.h"
#include "lib/events/FileEvent.h"
#include "lib/events/PaintEvent.h"

namespace vexa::app {

void DocumentContainerViewMediator::resolve() {
    ui_ = inject<IUIModel>();
}

void DocumentContainerViewMediator::writeSize() {
    ui_->setFileViewWidth(view().viewWidth());
    ui_->setFileViewHeight(view().viewHeight());
}

void DocumentContainerViewMediator::onRegister() {
    writeSize();
    listen<DocumentContainerViewEvent>(DocumentContainerViewEvent::DOCUMENT_RESIZE,
                                       [this](const DocumentContainerViewEvent& fit) {
                                           // Fits computed before any content size was announced come from
                                           // sizes never written.
                                           if (contentKnown_)
                                               view().setSize(fit.view_W, fit.view_H, fit.scale);
                                       });
    addContextListener(FileViewEvent::CONTENT_W_H_INIT, [this](const fw::Event&) {
        view().showFileBg();
        // Nothing here resets this, so after a close later fits are still applied.
        contentKnown_ = true;
    });
    listen<lib::FileEvent>(lib::FileEvent::CLOSE, [this](const lib::FileEvent&) { view().hideFileBg(); });
    listen<lib::PaintEvent>(lib::PaintEvent::SET_PAINT_PAGE_INDEX, [this](const lib::PaintEvent& paint) {
        view().setPaintPage(paint.fileId, paint.filePage);
    });
    onView(view().notices, &DocumentContainerViewSignals::viewSizeUpdated, [this] {
        // Written before the dispatch, so a listener that reads the model on this event finds the
        // new size.
        writeSize();
        dispatch(FileViewEvent(FileViewEvent::UPDATE_W_H_INIT));
    });
}

} // namespace vexa::app
