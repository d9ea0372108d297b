/*
 * Renders the game's generated sounds to WAV files and measures them in one pass: each sound is
 * written, measured, printed as a table row and added to a JSON array, which is saved after the
 * last one. The first failed write returns 1, leaving the WAV files already written in place and
 * levels.json untouched.
 */
#include "app/SoundRender.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "art/GameSounds.h"
#include "art/SoundMeter.h"
#include "platform/audio/WavFile.h"

namespace football {

int RenderSounds(const std::string& dir) {
    std::error_code ec;
    // With `ec` passed, a failure here does not throw; a folder that cannot be used shows up at
    // the first WAV write.
    std::filesystem::create_directories(dir, ec);
    const auto sounds = art::GenerateGameSounds();
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    std::printf("%-16s %8s %8s %6s %8s %6s %6s %6s %6s\n", "sound", "target", "dBA", "peak", "dc",
                "<150", "300-5k", ">10k", "seam");
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const art::Pcm& pcm = sounds[i];
        // Sound and target are paired by index alone, so the target table must keep the
        // generator's order and have an entry for each sound.
        const art::SoundTarget& target = art::kSoundTargets[i];
        const std::string file = std::string(target.file) + ".wav";
        if (!platform::WriteWav(dir + "/" + file, pcm.samples, pcm.channels, pcm.sampleRate)) {
            std::fprintf(stderr, "football: cannot write %s/%s\n", dir.c_str(), file.c_str());
            return 1;
        }
        const art::SoundMeasure m = art::SoundMeter::Measure(pcm);
        std::printf("%-16s %8.1f %8.1f %6.3f %+8.4f %6.2f %6.2f %6.3f %6.2f\n", target.file,
                    target.loudnessDbA, m.loudnessDbA, m.peak, m.dcOffset, m.lowShare,
                    m.speakerShare, m.hissShare, m.seamStep);
        levels.push_back({{"file", file},
                          {"loops", pcm.loops},
                          {"seconds", pcm.Seconds()},
                          {"target_dba", target.loudnessDbA},
                          {"loudness_dba", m.loudnessDbA},
                          {"peak", m.peak},
                          {"dc_offset", m.dcOffset},
                          {"share_below_150hz", m.lowShare},
                          {"share_300hz_5khz", m.speakerShare},
                          {"share_above_10khz", m.hissShare},
                          {"seam_step", m.seamStep},
                          {"seam_level_db", m.seamLevelDb}});
    }
    std::ofstream out(dir + "/levels.json", std::ios::trunc);
    out << levels.dump(2) << "\n";
    // Closing flushes what is still buffered, so the check below also catches a late failure such
    // as a full disk.
    out.close();
    if (!out) {
        std::fprintf(stderr, "football: cannot write %s/levels.json\n", dir.c_str());
        return 1;
    }
    return 0;
}

}  // namespace football
