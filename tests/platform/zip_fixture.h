/*
 * Hands a list of entries to libzip, where an entry's kind decides whether it is encrypted and
 * which attributes it carries, and gives tests small helpers for content, files and listings.
 * libzip reads the entries' content only when the archive is closed, so the entries must stay
 * unchanged for the whole of writeArchive. TempDir owns the directory it makes, and paths taken
 * from it hold only while it lives.
 */
#pragma once

// Builds small resource archives for the unpacker tests, the way the packer does (AES-256
// entries), plus the broken kinds the unpacker must refuse.

#include <zip.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fixture {

namespace fs = std::filesystem;

// PlainFile differs from File only in being left unencrypted. A Symlink's content is the link's
// target.
enum class Kind { File, Directory, Symlink, PlainFile };

struct ZipEntry {
    std::string name;
    std::string content;
    Kind kind = Kind::File;
};

inline bool writeArchive(const fs::path& path, const std::vector<ZipEntry>& entries,
                         const std::string& key) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        return false;
    }
    for (const auto& entry : entries) {
        zip_int64_t index = -1;
        if (entry.kind == Kind::Directory) {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // The last argument, 0, leaves the buffer with its owner: libzip will not free it.
            zip_source_t* data =
                zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
            index = zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8);
            // A successful add takes over the source, so it is freed here only when the add
            // failed.
            if (index < 0) {
                zip_source_free(data);
            }
        }
        if (index < 0) {
            zip_discard(archive);
            return false;
        }
        const auto at = static_cast<zip_uint64_t>(index);
        if (entry.kind == Kind::File || entry.kind == Kind::Symlink) {
            zip_file_set_encryption(archive, at, ZIP_EM_AES_256, key.c_str());
        }
        if (entry.kind == Kind::Symlink) {
            // Unix keeps the file mode in the upper 16 bits: 0120777 octal is 0xA1FF, stored as
            // 0xA1FF0000.
            zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    return zip_close(archive) == 0;
}

// Content that deflate cannot shrink, so a byte in the middle of the archive is entry data.
inline std::string noise(std::size_t size, unsigned seed) {
    std::string text(size, '\0');
    for (auto& c : text) {
        // Unsigned arithmetic wraps, so the same seed gives the same text everywhere.
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return text;
}

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// Every file below `dir`, relative, sorted.
inline std::vector<std::string> listTree(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& item : fs::recursive_directory_iterator(dir)) {
        // Directories are listed too, with forward slashes.
        names.push_back(item.path().lexically_relative(dir).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A fresh directory per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "kb-host-XXXXXX").string();
        // mkdtemp fills in the X's in place, so it needs a writable string.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

} // namespace fixture
