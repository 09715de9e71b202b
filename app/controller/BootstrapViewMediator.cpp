#include "app/controller/BootstrapViewMediator.h"
#include "app/view/DocumentContainerView.h"
#include "app/view/DocumentContainerViewMediator.h"
#include "app/view/FileView.h"
#include "app/view/FileViewMediator.h"
#include "app/view/LoadingMediator.h"
#include "app/view/LoadingView.h"
#include "app/view/LoginPageMediator.h"
#include "app/view/LoginPageView.h"
#include "app/view/MainRoomMediator.h"
#include "app/view/MainRoomView.h"
#include "app/view/MarqueeSpMediator.h"
#include "app/view/MarqueeView.h"
#include "app/view/MenuMediator.h"
#include "app/view/MenuView.h"
#include "app/view/PaintBackgroundView.h"
#include "app/view/PaintBackgroundViewMediator.h"
#include "app/view/PaintContentView.h"
#include "app/view/PaintContentViewMediator.h"
#include "app/view/PaintView.h"
#include "app/view/PaintViewMediator.h"
#include "app/view/TheVote.h"
#include "app/view/TheVoteMediator.h"
#include "app/view/TopView.h"
#include "app/view/TopViewMediator.h"
#include "app/view/VideoMediator.h"
#include "app/view/VideoView.h"
#include "app/view/WaitingMediator.h"
#include "app/view/WaitingView.h"
#include "app/view/chat/ChatInputView.h"
#include "app/view/chat/ChatInputViewMediator.h"
#include "app/view/chat/ChatOutputView.h"
#include "app/view/chat/ChatOutputViewMediator.h"

namespace vexa::app {

// View and mediator pairs, in table order.
void BootstrapViewMediator::run(fw::MediatorMap& map) {
    map.mapView<LoadingView, LoadingMediator>();
    map.mapView<LoginPageView, LoginPageMediator>();
    map.mapView<WaitingView, WaitingMediator>();
    map.mapView<TopView, TopViewMediator>();
    map.mapView<MainRoomView, MainRoomMediator>();
    // The room screen's menu bar.
    map.mapView<MenuView, MenuMediator>();

    // Document panel and whiteboard: the panel, its file view, both drawing layers and the
    // whiteboard panel with its page background.
    map.mapView<DocumentContainerView, DocumentContainerViewMediator>();
    map.mapView<FileView, FileViewMediator>();
    map.mapView<PaintView, PaintViewMediator>();
    map.mapView<PaintContentView, PaintContentViewMediator>();
    map.mapView<PaintBackgroundView, PaintBackgroundViewMediator>();

    // Chat: the bar and the list (its rows are the list's model, with no mediators of their own).
    map.mapView<ChatInputView, ChatInputViewMediator>();
    map.mapView<ChatOutputView, ChatOutputViewMediator>();

    // The video area inside the main room.
    map.mapView<VideoView, VideoMediator>();

    // The room screen's notice strip; the vote pop-up's mediator is made and dropped by the room screen.
    map.mapView<MarqueeView, MarqueeSpMediator>();
    map.mapView<TheVote, TheVoteMediator>(false, false);
}

} // namespace vexa::app
