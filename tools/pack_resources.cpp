// Packs the game's assets into the encrypted resource archive that the host unpacks at start-up.
//
//   kb_pack_resources --key-file FILE --output ZIP DIR
//
// Every regular file below DIR goes in under its path relative to DIR, in sorted order and with a
// fixed time stamp, so the same assets always give the same entries. The key is read from FILE
// (surrounding white space trimmed) rather than the command line, where it would show up in
// process listings and build logs; it is never printed.

#include <zip.h>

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
               "  Packs every regular file under DIR into ZIP, each entry encrypted with\n"
               "  AES-256 using the key read from FILE.\n",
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

bool addEntry(zip_t* archive, const fs::path& source, const std::string& name,
              const std::string& key) {
    zip_source_t* data = zip_source_file(archive, source.c_str(), 0, -1);
    if (data == nullptr) {
        return false;
    }
    const zip_int64_t index = zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(data);
        return false;
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    return zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, 9) == 0 &&
           zip_file_set_encryption(archive, entry, ZIP_EM_AES_256, key.c_str()) == 0 &&
           zip_file_set_mtime(archive, entry, kEntryTime, 0) == 0 &&
           zip_file_set_external_attributes(archive, entry, 0, ZIP_OPSYS_UNIX, kEntryAttributes) ==
               0;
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

    int error = 0;
    zip_t* archive = zip_open(options.output.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        std::fprintf(stderr, "kb_pack_resources: cannot create %s\n", options.output.c_str());
        return 1;
    }
    for (const auto& name : *names) {
        if (!addEntry(archive, options.inputDir / name, name, *key)) {
            std::fprintf(stderr, "kb_pack_resources: cannot add %s: %s\n", name.c_str(),
                         zip_strerror(archive));
            zip_discard(archive);
            return 1;
        }
    }
    if (zip_close(archive) != 0) {
        std::fprintf(stderr, "kb_pack_resources: cannot write %s: %s\n", options.output.c_str(),
                     zip_strerror(archive));
        zip_discard(archive);
        return 1;
    }
    // An empty asset tree gives no archive from libzip; the build still expects the file.
    if (names->empty()) {
        std::ofstream(options.output, std::ios::binary | std::ios::trunc)
            .write("PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22);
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
