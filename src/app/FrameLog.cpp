/*
 * Writes one line of measurements per call to an open file, together with a word for what the game
 * shows at that moment. Open has to succeed first, since Record returns at once without a file.
 * Record subtracts two readings of the calling thread's CPU clock, so its calls belong on one
 * thread.
 */
#include "app/FrameLog.h"

#include <time.h>

#include <cerrno>
#include <cstring>

#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "scenes/GameScene.h"
#include "scenes/TitleScene.h"
#include "ui/GUIManager.h"
#include "vocabulary/UiIds.h"

namespace football {
namespace {

double Seconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace

std::string FrameLogState(const platform::Engine& engine) {
    const platform::Scene* scene = engine.scene();
    if (!scene) return "scene";
    if (scene->index() == kTitleSceneIndex) return "title";
    if (scene->index() != kGameSceneIndex) return "scene";
    // The menu is asked about before the match, so an active main menu wins over whatever the
    // match controller reports.
    if (const GUIManager* gui = GUIManager::instance; gui && gui->IsPanelActive(uiid::kMainMenu))
        return "menu";
    if (const MatchController* mc = MatchController::instance) {
        // Tested before PlayingMatch, so a frame with both flags set counts as celebration.
        if (mc->IsGoalScored) return "celebration";
        if (mc->PlayingMatch) return "play";
    }
    return "scene";
}

FrameLog::~FrameLog() {
    if (file_) std::fclose(file_);
}

bool FrameLog::Open(const std::string& path, std::string& error) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write the frame log '" + path + "': " + std::strerror(errno);
        return false;
    }
    return true;
}

void FrameLog::Record(const platform::Engine& engine, const platform::Renderer* renderer) {
    if (!file_) return;
    const double cpu = Seconds(CLOCK_THREAD_CPUTIME_ID);
    // The negative start value marks the first line, which has no earlier reading and gets 0;
    // after that, readings of 1.250 and 1.266 give 0.016.
    const double frameCpu = lastCpu_ < 0.0 ? 0.0 : cpu - lastCpu_;
    lastCpu_ = cpu;
    const int draws = renderer ? renderer->stats().drawCalls : 0;
    const long long fragments = renderer ? renderer->stats().fragments : -1;
    std::fprintf(file_,
                 "{\"frame\": %lld, \"t\": %.6f, \"cpu\": %.6f, \"draws\": %d, "
                 "\"fragments\": %lld, \"state\": \"%s\"}\n",
                 static_cast<long long>(frame_++), Seconds(CLOCK_REALTIME), frameCpu, draws,
                 fragments, FrameLogState(engine).c_str());
    std::fflush(file_);  // read while the game runs
}

}  // namespace football
