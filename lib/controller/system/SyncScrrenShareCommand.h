#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// Plays the own room's shared screen on "screenFMS" (connecting it first when needed) and hands it to
// the video area at 1024 x 768, or closes it when the share is off.
class SyncScrrenShareCommand final : public fw::Command {
public:
    static constexpr int SHOWN_WIDTH = 1024;
    static constexpr int SHOWN_HEIGHT = 768;

    void execute() override;

private:
    void play(const QString& streamName, int role);
    void close();
};

} // namespace vexa::lib
