// Packs the game's assets into the encrypted resource archive that the host unpacks at start-up.
//
//   kb_pack_resources --key-file FILE --output ZIP DIR
//
// Every regular file below DIR goes into an inner archive under its path relative to DIR, in
// sorted order and with a fixed time stamp, so the same assets always give the same entries; a
// file is deflated only where that saves a good part of it (text, fonts, sounds), and the rest
// (the images, which hold their own compression) is stored as it is. The inner archive becomes
// the one encrypted entry of ZIP, stored (the layout is told in
// platform/host/ResourceArchive.h). The key
// is read from FILE (surrounding white space trimmed) rather than the command line, where it would
// show up in process listings and build logs; it is never printed.

#include "platform/host/ResourceArchive.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// 1 January 2000, 00:00 UTC: any fixed date inside the zip format's range keeps entries stable.
constexpr std::time_t kEntryTime = 946684800;
// Regular file, rw-r--r--, in the Unix half of the external attributes.
constexpr zip_uint32_t kEntryAttributes = (0100644u << 16);

struct Options {
    fs::path keyFile;
    fs::path output;
    fs::path inputDir;
};

void printUsage() {
    std::fputs("usage: kb_pack_resources --key-file FILE --output ZIP DIR\n"
               "  Packs every regular file under DIR into ZIP, as one archive of them all\n"
               "  encrypted with AES-256 using the key read from FILE.\n",
               stderr);
}

std::optional<Options> parseArguments(int argc, char** argv) {
    Options options;
    std::vector<std::string_view> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "--key-file" || arg == "--output") && i + 1 < argc) {
            (arg == "--key-file" ? options.keyFile : options.output) = argv[++i];
        } else if (arg.starts_with("--")) {
            return std::nullopt;
        } else {
            positional.push_back(arg);
        }
    }
    if (options.keyFile.empty() || options.output.empty() || positional.size() != 1) {
        return std::nullopt;
    }
    options.inputDir = positional.front();
    return options;
}

std::optional<std::string> readKey(const fs::path& keyFile) {
    std::ifstream in(keyFile, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string key{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = key.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const auto last = key.find_last_not_of(blanks);
    return key.substr(first, last - first + 1);
}

// Relative paths of the regular files below `dir`, sorted. Symbolic links are left out: the
// unpacker refuses them, and following one could pull in files from outside the asset tree.
std::optional<std::vector<std::string>> listRegularFiles(const fs::path& dir,
                                                         const fs::path& skip) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) {
            continue;
        }
        if (!skip.empty() && fs::equivalent(it->path(), skip, ec)) {
            continue;
        }
        names.push_back(it->path().lexically_relative(dir).generic_string());
    }
    if (ec) {
        return std::nullopt;
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Fixed time stamp and plain-file attributes: what the unpacker expects and what keeps the
// entries stable.
bool describeEntry(zip_t* archive, zip_uint64_t entry) {
    return zip_file_set_mtime(archive, entry, kEntryTime, 0) == 0 &&
           zip_file_set_external_attributes(archive, entry, 0, ZIP_OPSYS_UNIX, kEntryAttributes) ==
               0;
}

// What an archive without entries consists of: its end record alone.
constexpr std::string_view kEmptyArchive{"PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22};

// The bytes an in-memory archive source holds once its archive is closed.
std::optional<std::string> bytesOf(zip_source_t* source) {
    // libzip removes an archive left without entries.
    if (zip_source_is_deleted(source)) {
        return std::string(kEmptyArchive);
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
        zip_source_open(source) != 0) {
        return std::nullopt;
    }
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    if (read != static_cast<zip_int64_t>(bytes.size())) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> contentOf(const fs::path& file) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (static_cast<std::uintmax_t>(in.gcount()) != size || in.peek() != EOF) {
        return std::nullopt;
    }
    return bytes;
}

// Deflated where that saves at least an eighth: below that, the time to inflate it at every
// first launch buys too little.
zip_int32_t compressionFor(const std::string& content) {
    uLongf size = compressBound(static_cast<uLong>(content.size()));
    std::string deflated(size, '\0');
    const bool shrinks =
        compress2(reinterpret_cast<Bytef*>(deflated.data()), &size,
                  reinterpret_cast<const Bytef*>(content.data()),
                  static_cast<uLong>(content.size()), Z_BEST_COMPRESSION) == Z_OK &&
        size <= content.size() - content.size() / 8;
    return shrinks && !content.empty() ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
}

bool addInnerFile(zip_t* archive, const std::string& name, const std::string& content) {
    zip_source_t* data = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index =
        data != nullptr ? zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(data);
        return false;
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    const zip_int32_t method = compressionFor(content);
    return zip_set_file_compression(archive, entry, method, method == ZIP_CM_STORE ? 0 : 9) == 0 &&
           describeEntry(archive, entry);
}

// The inner archive, in memory.
std::optional<std::string> innerArchiveOf(const fs::path& dir,
                                          const std::vector<std::string>& names) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive =
        buffer != nullptr ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (archive == nullptr) {
        std::fprintf(stderr, "kb_pack_resources: %s\n", zip_error_strerror(&error));
        zip_source_free(buffer);
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_error_fini(&error);
    zip_source_keep(buffer);
    // The contents stay alive until the archive is closed, which reads them.
    std::vector<std::string> contents;
    contents.reserve(names.size());
    for (const auto& name : names) {
        auto content = contentOf(dir / name);
        if (content) {
            contents.push_back(std::move(*content));
        }
        if (!content || !addInnerFile(archive, name, contents.back())) {
            std::fprintf(stderr, "kb_pack_resources: cannot add %s: %s\n", name.c_str(),
                         content ? zip_strerror(archive) : "cannot read it");
            zip_discard(archive);
            zip_source_free(buffer);
            return std::nullopt;
        }
    }
    if (zip_close(archive) != 0) {
        std::fprintf(stderr, "kb_pack_resources: cannot pack the files: %s\n",
                     zip_strerror(archive));
        zip_discard(archive);
        zip_source_free(buffer);
        return std::nullopt;
    }
    auto bytes = bytesOf(buffer);
    zip_source_free(buffer);
    return bytes;
}

int pack(const Options& options) {
    const auto key = readKey(options.keyFile);
    if (!key) {
        std::fprintf(stderr, "kb_pack_resources: cannot read a key from %s\n",
                     options.keyFile.c_str());
        return 1;
    }
    std::error_code ec;
    const fs::path existingOutput = fs::exists(options.output, ec) ? options.output : fs::path{};
    const auto names = listRegularFiles(options.inputDir, existingOutput);
    if (!names) {
        std::fprintf(stderr, "kb_pack_resources: cannot list %s\n", options.inputDir.c_str());
        return 1;
    }
    const auto inner = innerArchiveOf(options.inputDir, *names);
    if (!inner) {
        return 1;
    }

    int error = 0;
    zip_t* archive = zip_open(options.output.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        std::fprintf(stderr, "kb_pack_resources: cannot create %s\n", options.output.c_str());
        return 1;
    }
    zip_source_t* data = zip_source_buffer(archive, inner->data(), inner->size(), 0);
    const zip_int64_t index = data != nullptr
                                  ? zip_file_add(archive, platform::resource_archive::kPayloadName,
                                                 data, ZIP_FL_ENC_UTF_8)
                                  : -1;
    if (index < 0) {
        zip_source_free(data);
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    // Stored: what deflate can shrink is deflated inside already, and inflating the rest again
    // would cost every first launch more than the whole decryption.
    if (index < 0 || zip_set_file_compression(archive, entry, ZIP_CM_STORE, 0) != 0 ||
        zip_file_set_encryption(archive, entry, ZIP_EM_AES_256, key->c_str()) != 0 ||
        !describeEntry(archive, entry) || zip_close(archive) != 0) {
        std::fprintf(stderr, "kb_pack_resources: cannot write %s: %s\n", options.output.c_str(),
                     zip_strerror(archive));
        zip_discard(archive);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = parseArguments(argc, argv);
    if (!options) {
        printUsage();
        return 2;
    }
    return pack(*options);
}
