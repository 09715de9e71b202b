#include "app/view/TopViewMediator.h"

namespace vexa::app {

void TopViewMediator::onRegister() {}

} // namespace vexa::app
