#include "app/controller/BootstrapViewMediator.h"
#include "app/view/LoadingMediator.h"
#include "app/view/LoadingView.h"
#include "app/view/MainRoomMediator.h"
#include "app/view/MainRoomView.h"
#include "app/view/MenuMediator.h"
#include "app/view/MenuView.h"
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
}

} // namespace vexa::app
