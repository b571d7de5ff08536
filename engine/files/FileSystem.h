#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where the engine finds resources by file name, and where it may write.
//
// Search paths are tried in order, then the default resource location as the last resort, so
// assets shipped next to the program are found before any other place is filled. Every path
// handed out ends with '/'. A relative entry (an empty one included) counts from the default
// resource location, never from the process's working directory.
class FileSystem {
public:
    // `appName` names the folder under the user's data directory that becomes the writable
    // directory; `defaultResourceRoot` is the shipped resource location (the working directory
    // when empty).
    explicit FileSystem(std::string appName = {}, const std::string& defaultResourceRoot = {});

    void setSearchPaths(const std::vector<std::string>& paths);
    // The entries as set (slash-completed), followed by the default resource location unless
    // the entries already hold it.
    std::vector<std::string> getSearchPaths() const;

    void setDefaultResourceRootPath(const std::string& path);
    const std::string& getDefaultResourceRootPath() const { return defaultRoot_; }

    // The first regular file named `filename` on the search paths; empty when there is none.
    // An absolute name is returned as it stands if that file exists.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;

    // The whole file, or nothing when it is missing or cannot be read.
    std::optional<std::vector<std::uint8_t>> getDataFromFile(const std::string& filename) const;
    std::optional<std::string> getStringFromFile(const std::string& filename) const;

    // The user's data directory ($XDG_DATA_HOME, else ~/.local/share, which is also taken when
    // no directory can be made in the first) plus the app name, unless set; created when asked
    // for. Ends with '/'.
    std::string getWritablePath() const;
    // A relative path counts from the working directory of the moment.
    void setWritablePath(const std::string& path);

private:
    std::string resolveEntry(const std::string& entry) const;

    std::string appName_;
    std::string defaultRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

} // namespace engine
