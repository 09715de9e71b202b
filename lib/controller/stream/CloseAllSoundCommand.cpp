/*
 * Saves the current volume before zeroing it; in reverse order the saved value would be 0.
 */
#include "lib/controller/stream/CloseAllSoundCommand.h"

#include "lib/media/SoundManager.h"

namespace vexa::lib {

void CloseAllSoundCommand::execute() {
    SoundManager& sound = SoundManager::getInstance();
    sound.globalVolume(sound.getGlobalVolume());
    sound.setGlobalVolume(0);
}

} // namespace vexa::lib
