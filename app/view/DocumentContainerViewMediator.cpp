#include "app/view/DocumentContainerViewMediator.h"
#include "app/event/DocumentContainerViewEvent.h"
#include "app/event/FileViewEvent.h"
#include "app/model/IUIModel.h"
#include "lib/events/FileEvent.h"
#include "lib/events/PaintEvent.h"

namespace vexa::app {

void DocumentContainerViewMediator::writeSize() {
    auto ui = inject<IUIModel>();
    ui->setFileViewWidth(view().viewWidth());
    ui->setFileViewHeight(view().viewHeight());
}

void DocumentContainerViewMediator::onRegister() {
    writeSize();
    addContextListener(DocumentContainerViewEvent::DOCUMENT_RESIZE, [this](const fw::Event& e) {
        auto* fit = dynamic_cast<const DocumentContainerViewEvent*>(&e);
        // Fits computed before any content size was announced come from sizes never written.
        if (fit && contentKnown_) view().setSize(fit->view_W, fit->view_H, fit->scale);
    });
    addContextListener(FileViewEvent::CONTENT_W_H_INIT, [this](const fw::Event&) {
        view().showFileBg();
        contentKnown_ = true;
    });
    addContextListener(lib::FileEvent::CLOSE, [this](const fw::Event& e) {
        if (dynamic_cast<const lib::FileEvent*>(&e)) view().hideFileBg();
    });
    addContextListener(lib::PaintEvent::SET_PAINT_PAGE_INDEX, [this](const fw::Event& e) {
        if (auto* paint = dynamic_cast<const lib::PaintEvent*>(&e))
            view().setPaintPage(paint->fileId, paint->filePage);
    });
    addViewListener(DocumentContainerViewEvent::UPDATE_VIEW_SIZE, [this](const fw::Event&) {
        writeSize();
        dispatch(FileViewEvent(FileViewEvent::UPDATE_W_H_INIT));
    });
}

} // namespace vexa::app
