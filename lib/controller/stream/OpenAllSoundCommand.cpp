/*
 * Reads the volume that CloseAllSoundCommand stored and sets it as the current one.
 */
#include "lib/controller/stream/OpenAllSoundCommand.h"

#include "lib/media/SoundManager.h"

namespace vexa::lib {

void OpenAllSoundCommand::execute() {
    SoundManager& sound = SoundManager::getInstance();
    sound.setGlobalVolume(sound.globalVolume());
}

} // namespace vexa::lib
