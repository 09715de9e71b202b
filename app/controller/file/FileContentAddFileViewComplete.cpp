#include "app/controller/file/FileContentAddFileViewComplete.h"
#include "app/event/DocumentContainerViewEvent.h"
#include "app/model/IUIModel.h"

#include <algorithm>
#include <cmath>

namespace vexa::app {

void FileContentAddFileViewComplete::resolve() {
    uIModel_ = inject<IUIModel>();
}

void FileContentAddFileViewComplete::execute() {
    const auto ui = uIModel_;
    const double contentW = ui->contentWidth();
    const double contentH = ui->contentHeight();
    // A content without a size yet (an empty first frame) has no fit; it is fitted once it has one.
    if (!(contentW > 0) || !(contentH > 0)) return;
    const double scale = std::min(ui->fileViewWidth() / contentW, ui->fileViewHeight() / contentH);
    if (!std::isfinite(scale)) return;
    dispatch(
        DocumentContainerViewEvent(DocumentContainerViewEvent::DOCUMENT_RESIZE, scale, contentW, contentH));
}

} // namespace vexa::app
