#include "engine/files/FileSystem.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string withTrailingSlash(std::string path) {
    // An empty path stays empty: a slash would make it the root directory, while an empty search
    // entry has to resolve to the default root.
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    // The error_code form reports a missing path as false instead of throwing.
    return fs::is_regular_file(path, error);
}

std::string homeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return fs::temp_directory_path().string();
}

// Relative values of XDG_DATA_HOME are to be ignored, as the base-directory convention says;
// one naming a place where no directory can be made (a file) gives way to the default.
std::vector<std::string> userDataDirectories() {
    std::vector<std::string> places;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        places.push_back(withTrailingSlash(xdg));
    }
    places.push_back(withTrailingSlash(homeDirectory()) + ".local/share/");
    return places;
}

bool makeDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // An empty file gives an empty string, which a caller can tell from the nullopt of a file that
    // did not open.
    std::string contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return contents;
}

} // namespace

FileSystem::FileSystem(std::string appName, const std::string& defaultResourceRoot)
    : appName_(std::move(appName)) {
    setDefaultResourceRootPath(defaultResourceRoot);
}

void FileSystem::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& path : paths) {
        searchPaths_.push_back(withTrailingSlash(path));
    }
}

std::vector<std::string> FileSystem::getSearchPaths() const {
    std::vector<std::string> paths = searchPaths_;
    bool holdsDefault = false;
    for (const std::string& entry : searchPaths_) {
        // Entries are compared after resolving. With the root "/opt/game/", an empty entry and
        // "/opt/game" both count as holding it, so it is not added twice.
        holdsDefault = holdsDefault || resolveEntry(entry) == defaultRoot_;
    }
    if (!holdsDefault) {
        paths.push_back(defaultRoot_);
    }
    return paths;
}

void FileSystem::setDefaultResourceRootPath(const std::string& path) {
    if (path.empty()) {
        std::error_code error;
        const fs::path current = fs::current_path(error);
        // The working directory is read at this call, so changing it later does not move the root
        // unless the "./" fallback was taken.
        defaultRoot_ = error ? std::string("./") : withTrailingSlash(current.string());
    } else {
        defaultRoot_ = withTrailingSlash(path);
    }
}

std::string FileSystem::resolveEntry(const std::string& entry) const {
    if (!entry.empty() && entry.front() == '/') {
        return entry;
    }
    return defaultRoot_ + entry;
}

std::string FileSystem::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) {
        return {};
    }
    if (filename.front() == '/') {
        return isRegularFile(filename) ? filename : std::string();
    }
    for (const std::string& entry : getSearchPaths()) {
        // With the root "/opt/game/" and the single entry "skins", the name "a.png" is tried as
        // "/opt/game/skins/a.png" and then as "/opt/game/a.png".
        std::string candidate = resolveEntry(entry) + filename;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return {};
}

bool FileSystem::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

std::optional<std::vector<std::uint8_t>>
FileSystem::getDataFromFile(const std::string& filename) const {
    std::optional<std::string> contents = getStringFromFile(filename);
    if (!contents) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(contents->begin(), contents->end());
}

std::optional<std::string> FileSystem::getStringFromFile(const std::string& filename) const {
    const std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        return std::nullopt;
    }
    return readWholeFile(path);
}

std::string FileSystem::getWritablePath() const {
    if (!writablePath_.empty()) {
        makeDirectory(writablePath_);
        return writablePath_;
    }
    const std::vector<std::string> places = userDataDirectories();
    for (const std::string& place : places) {
        std::string path = place + withTrailingSlash(appName_);
        if (makeDirectory(path)) {
            return path;
        }
    }
    return places.back() + withTrailingSlash(appName_);
}

// Whatever the working directory becomes later, the path stays where it pointed when set.
void FileSystem::setWritablePath(const std::string& path) {
    std::error_code error;
    const fs::path absolute = path.empty() ? fs::path() : fs::absolute(path, error);
    writablePath_ = withTrailingSlash(error ? path : absolute.string());
}

} // namespace engine
