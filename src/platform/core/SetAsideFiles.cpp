/*
 * Holds the records in one function-local static vector; taking them swaps it with an empty one,
 * so each record is handed out once.
 */
#include "platform/core/SetAsideFiles.h"

namespace platform {
namespace {
std::vector<SetAsideFile>& Pending() {
    static std::vector<SetAsideFile> files;
    return files;
}
}  // namespace

void RecordSetAsideFile(SetAsideFile file) {
    Pending().push_back(std::move(file));
}

std::vector<SetAsideFile> TakeSetAsideFiles() {
    std::vector<SetAsideFile> out;
    out.swap(Pending());
    return out;
}

}  // namespace platform
