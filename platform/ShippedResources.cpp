#include "platform/ShippedResources.h"

#include <sstream>
#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

std::string missingShippedResources(const fs::path& directory, const std::string& names) {
    std::vector<std::string> missing;
    std::istringstream list(names);
    std::string name;
    while (std::getline(list, name, ':')) {
        std::error_code error;
        // Whatever stands there is the unpacker's to judge; only an absent file is missing.
        if (!name.empty() && !fs::exists(directory / name, error)) {
            missing.push_back(name);
        }
    }
    if (missing.empty()) {
        return {};
    }
    std::string text = "the game's resources are missing from " + directory.string() + " (";
    for (std::size_t i = 0; i < missing.size(); ++i) {
        text += (i == 0 ? "" : ", ") + missing[i];
    }
    return text + "); build the target kb_resources";
}

} // namespace platform
