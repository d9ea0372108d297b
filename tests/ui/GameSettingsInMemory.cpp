// The game's tests never read or write the player's own settings file: the settings of a test
// run live in memory unless a test points them at a directory of its own.
#include "ui/GameSettings.h"

namespace {
const bool kSettingsInMemory = (football::GameSettings::UseDirectory(""), true);
}  // namespace
