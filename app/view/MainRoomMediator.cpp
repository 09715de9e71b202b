#include "app/view/MainRoomMediator.h"

namespace vexa::app {

void MainRoomMediator::onRegister() {}

} // namespace vexa::app
