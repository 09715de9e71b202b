#include "app/controller/BootstrapViewMediator.h"
#include "app/view/LoadingMediator.h"
#include "app/view/LoadingView.h"
#include "app/view/MainRoomMediator.h"
#include "app/view/MainRoomView.h"
#include "app/view/MarqueeSpMediator.h"
#include "app/view/MarqueeView.h"
#include "app/view/MenuMediator.h"
#include "app/view/MenuView.h"
#include "app/view/TheVote.h"
#include "app/view/TheVoteMediator.h"
#include "app/view/TopView.h"
#include "app/view/TopViewMediator.h"
#include "app/view/WaitingMediator.h"
#include "app/view/WaitingView.h"

namespace vexa::app {

// View and mediator pairs, in table order.
void BootstrapViewMediator::run(fw::MediatorMap& map) {
    map.mapView<LoadingView, LoadingMediator>();
    map.mapView<WaitingView, WaitingMediator>();
    map.mapView<TopView, TopViewMediator>();
    map.mapView<MainRoomView, MainRoomMediator>();
    // The room screen's menu bar.
    map.mapView<MenuView, MenuMediator>();
    // The room screen's notice strip; the vote pop-up's mediator is made and dropped by the room screen.
    map.mapView<MarqueeView, MarqueeSpMediator>();
    map.mapView<TheVote, TheVoteMediator>(false, false);
}

} // namespace vexa::app
