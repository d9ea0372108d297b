#pragma once
// Registers the game's two scenes with the engine.

#include <memory>

namespace platform {
class Engine;
}

namespace football {

struct TeamDatabase;

void RegisterScenes(platform::Engine& engine, std::shared_ptr<const TeamDatabase> database);

}  // namespace football
