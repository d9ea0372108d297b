#pragma once
// The title screen's word to the player about files of his that were found damaged and set
// aside at start (settings, saved tournament): a banner across the top with the files' names and
// an OK button. Shown once: the files are taken from the run's list as the banner is built. It
// covers no button, so nothing has to be dismissed before playing.

namespace platform {
class SceneObject;
}

namespace football {

inline constexpr const char* kDamagedFilesNotice = "DamagedFilesNotice";

// Adds the banner to the canvas when files were set aside since the last call; null otherwise.
platform::SceneObject* BuildDamagedFilesNotice(platform::SceneObject* canvas);

}  // namespace football
