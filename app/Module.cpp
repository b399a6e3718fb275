/*
 * Plays the module state's sound through the given board host.
 */
#include "app/Module.h"

#include "board/BoardHost.h"

namespace zonkball {

// SoundFile must be set before the call.
void PlaySoundFile(ModuleState& module, BoardHost& host) { host.PlaySound(module.SoundFile); }

}  // namespace zonkball
