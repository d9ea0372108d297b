#include "scenes/CharacterControllers.h"

#include "platform/core/Paths.h"

namespace football {

CharacterControllers CharacterControllers::Load(const std::string& dir, std::string& error) {
    CharacterControllers c;
    error.clear();
    auto load = [&](const char* file, Controller& into) {
        auto result = platform::AnimatorController::LoadFile(dir + "/" + file);
        if (result.controller)
            into = result.controller;
        else if (error.empty())
            error = result.error;
    };
    load(kOutfieldFile, c.outfield);
    load(kGoalkeeperFile, c.goalkeeper);
    load(kRefereeFile, c.referee);
    load(kMenuFigureFile, c.menuFigure);
    return c;
}

std::string CharacterControllers::DefaultDirectory() {
    return platform::AssetDir() + "/animation";
}

CharacterControllers::Controller CharacterControllers::ForTemplate(int templateIndex) const {
    switch (templateIndex) {
        case 0:
        case 1:
            return menuFigure;
        case 2:
        case 3:
            return outfield;
        case 4:
        case 5:
            return goalkeeper;
        case 6:
            return referee;
        default:
            return nullptr;
    }
}

}  // namespace football
