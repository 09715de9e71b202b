#pragma once

namespace vexa::app {

// Two application-wide values shared by the room screen and the top bar.
struct AppConfig {
    static constexpr int horScreenChatWidth = 424;
    // Set when the room screen recognises a swipe, so the tap that ends it does not toggle the top bar.
    static inline bool switchPptEndCancelClick = false;
};

} // namespace vexa::app
