#pragma once

namespace vexa::lib {

// System command 9 from the server: the navigation tab (a TopTabType value) and who set it.
struct PackSystemOut_9 {
    int focusNavigationTab = 0;
    int sendUserID = 0;
};

} // namespace vexa::lib
