#pragma once

namespace vexa::platform::media {

// FFmpeg's libraries (and the eighty-odd codec libraries behind them) are opened at their first
// use, a played or published stream, not when the client starts: the start screen and the join road
// need none of them. Every libav function the client calls goes through this loader.
class LibavLibraries {
public:
    using Find = void* (*)(const char* name);
    using Hook = void (*)(Find find);

    // Runs `hook` once the libraries are open, at once when they already are. The hook reaches the
    // libraries through `find` (a symbol's address), never through the client's own calls.
    static void onLoad(Hook hook);
    // Whether the libraries have been opened in this process.
    static bool loaded();
    // The address of one of their symbols, opening them first; fatal when they cannot be opened.
    static void* symbol(const char* name);
};

} // namespace vexa::platform::media
