#include "app/controller/BootstrapViewMediator.h"
#include "app/view/LoadingMediator.h"
#include "app/view/LoadingView.h"
#include "app/view/MainRoomMediator.h"
#include "app/view/MainRoomView.h"
#include "app/view/TopView.h"
#include "app/view/TopViewMediator.h"
#include "app/view/WaitingMediator.h"
#include "app/view/WaitingView.h"
#include "app/view/chat/ChatInputView.h"
#include "app/view/chat/ChatInputViewMediator.h"
#include "app/view/chat/ChatItem.h"
#include "app/view/chat/ChatItemMediator.h"
#include "app/view/chat/ChatOutputView.h"
#include "app/view/chat/ChatOutputViewMediator.h"

namespace vexa::app {

// View and mediator pairs, in table order.
void BootstrapViewMediator::run(fw::MediatorMap& map) {
    map.mapView<LoadingView, LoadingMediator>();
    map.mapView<WaitingView, WaitingMediator>();
    map.mapView<TopView, TopViewMediator>();
    map.mapView<MainRoomView, MainRoomMediator>();
    // Chat: the bar, the list and each of its chat rows.
    map.mapView<ChatInputView, ChatInputViewMediator>();
    map.mapView<ChatOutputView, ChatOutputViewMediator>();
    map.mapView<ChatItem, ChatItemMediator>();
}

} // namespace vexa::app
