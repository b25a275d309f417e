/*
 * A node kept across scene changes turns the application's pause and quit events into saves;
 * resuming saves nothing.
 */
#include "core/save/auto_save.h"

#include "core/save/save_manager.h"
#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(AutoSave);

void AutoSave::OnWake() {
    GetNode().KeepAcrossScenes();
}

void AutoSave::OnPause(bool paused) {
    if (paused) SaveManager::Save();
}

void AutoSave::OnQuit() {
    SaveManager::Save();
}

}  // namespace Ruvek
