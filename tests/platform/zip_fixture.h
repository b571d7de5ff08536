#pragma once

// Builds small resource archives for the unpacker tests the way the packer does (one AES-256
// entry holding a stored archive of the files), plus the broken kinds the unpacker must refuse.

#include "platform/host/ResourceArchive.h"

#include <zip.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fixture {

namespace fs = std::filesystem;

enum class Kind { File, Directory, Symlink };

struct ZipEntry {
    std::string name;
    std::string content;
    Kind kind = Kind::File;
};

inline const std::string kEmptyArchive("PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22);

// The bytes an in-memory archive holds once it is closed.
inline std::string bytesOf(zip_source_t* source) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_is_deleted(source) || zip_source_stat(source, &stat) != 0 ||
        zip_source_open(source) != 0) {
        return kEmptyArchive;
    }
    std::string bytes(stat.size, '\0');
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

// The inner archive: every file stored as it is, neither compressed nor encrypted.
inline std::string storedArchive(const std::vector<ZipEntry>& entries) {
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
    zip_source_keep(buffer);
    for (const auto& entry : entries) {
        zip_int64_t index = -1;
        if (entry.kind == Kind::Directory) {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* data =
                zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
            index = zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8);
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        }
        if (entry.kind == Kind::Symlink) {
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                             ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    zip_close(archive);
    std::string bytes = bytesOf(buffer);
    zip_source_free(buffer);
    return bytes;
}

// An entry of the outer archive, encrypted with the archive's key unless told not to be.
struct OuterEntry {
    std::string name;
    std::string content;
    bool encrypted = true;
};

inline bool writeOuterArchive(const fs::path& path, const std::vector<OuterEntry>& entries,
                              const std::string& key) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        return false;
    }
    for (const auto& entry : entries) {
        zip_source_t* data =
            zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(data);
            zip_discard(archive);
            return false;
        }
        if (entry.encrypted) {
            zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256,
                                    key.c_str());
        }
    }
    return zip_close(archive) == 0;
}

// The resource archive as the packer lays it out.
inline bool writeArchive(const fs::path& path, const std::vector<ZipEntry>& entries,
                         const std::string& key) {
    return writeOuterArchive(
        path, {{platform::resource_archive::kPayloadName, storedArchive(entries)}}, key);
}

// The inner archive of a resource archive, or nothing when `key` does not open it.
inline std::optional<std::string> payloadOf(const fs::path& path, const std::string& key) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr) {
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_file_t* file = nullptr;
    if (zip_stat(archive, platform::resource_archive::kPayloadName, 0, &stat) == 0) {
        file =
            zip_fopen_encrypted(archive, platform::resource_archive::kPayloadName, 0, key.c_str());
    }
    std::optional<std::string> bytes;
    if (file != nullptr) {
        bytes.emplace(stat.size, '\0');
        if (zip_fread(file, bytes->data(), bytes->size()) != static_cast<zip_int64_t>(stat.size) ||
            zip_fclose(file) != 0) {
            bytes.reset();
        }
    }
    zip_discard(archive);
    return bytes;
}

struct StoredFile {
    std::string content;
    zip_int32_t method = 0;
};

// Name to content and compression method of every file in an inner archive.
inline std::map<std::string, StoredFile> filesIn(const std::string& inner) {
    std::map<std::string, StoredFile> files;
    zip_source_t* source = zip_source_buffer_create(inner.data(), inner.size(), 0, nullptr);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (archive == nullptr) {
        zip_source_free(source);
        return files;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        StoredFile file{std::string(stat.size, '\0'), stat.comp_method};
        if (zip_file_t* in = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0)) {
            zip_fread(in, file.content.data(), file.content.size());
            zip_fclose(in);
        }
        files[stat.name] = std::move(file);
    }
    zip_discard(archive);
    return files;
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
