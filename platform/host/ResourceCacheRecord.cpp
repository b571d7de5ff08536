#include "platform/host/ResourceCacheRecord.h"

#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarkerHeading = "kickbounce resource cache 2\n";
constexpr std::size_t kReadChunk = 128 * 1024;

class ReadOnlyFile {
public:
    // Without waiting for a writer, should a FIFO stand in a file's place.
    explicit ReadOnlyFile(const fs::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)) {}
    ~ReadOnlyFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

struct Checksum {
    std::uint64_t size = 0;
    std::uint32_t crc32 = 0;
};

// Reads the whole of `fd`; false on a read error.
bool checksumOf(int fd, Checksum& sum) {
    std::array<unsigned char, kReadChunk> buffer;
    uLong crc = crc32_z(0L, Z_NULL, 0);
    for (;;) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return false;
        }
        if (count == 0) {
            break;
        }
        crc = crc32_z(crc, buffer.data(), static_cast<std::size_t>(count));
        sum.size += static_cast<std::uint64_t>(count);
    }
    sum.crc32 = static_cast<std::uint32_t>(crc);
    return true;
}

std::uint32_t crcOf(std::string_view text) {
    return static_cast<std::uint32_t>(
        crc32_z(crc32_z(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(text.data()), text.size()));
}

std::string hex(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(value));
    return text;
}

// Takes the next field up to `separator` from `rest`.
std::optional<std::string_view> takeField(std::string_view& rest, char separator) {
    const auto end = rest.find(separator);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view field = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return field;
}

template <typename T> std::optional<T> numberIn(std::string_view field, int base) {
    T value{};
    const auto [end, error] =
        std::from_chars(field.data(), field.data() + field.size(), value, base);
    if (error != std::errc() || end != field.data() + field.size() || field.empty()) {
        return std::nullopt;
    }
    return value;
}

// "file CRC SIZE NAME": the name last, so that it may hold spaces.
std::optional<CachedFile> parseFileLine(std::string_view line) {
    if (!line.starts_with("file ")) {
        return std::nullopt;
    }
    line.remove_prefix(5);
    const auto crc = takeField(line, ' ');
    const auto size = takeField(line, ' ');
    if (!crc || !size || !isNameBelowCache(line)) {
        return std::nullopt;
    }
    const auto crcValue = numberIn<std::uint32_t>(*crc, 16);
    const auto sizeValue = numberIn<std::uint64_t>(*size, 10);
    if (!crcValue || !sizeValue) {
        return std::nullopt;
    }
    return CachedFile{fs::path(line).lexically_normal(), *sizeValue, *crcValue};
}

} // namespace

bool isNameBelowCache(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        const auto end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::string fingerprintOf(std::string_view archive) {
    return "archive size " + std::to_string(archive.size()) + " crc32 " + hex(crcOf(archive));
}

std::string toMarkerText(const ResourceCacheRecord& record) {
    std::string text(kMarkerHeading);
    text.append(record.archiveFingerprint).append("\n");
    for (const CachedFile& file : record.files) {
        text.append("file ")
            .append(hex(file.crc32))
            .append(" ")
            .append(std::to_string(file.size))
            .append(" ")
            .append(file.relativePath.generic_string())
            .append("\n");
    }
    const std::string check = hex(crcOf(text));
    return text.append("check ").append(check).append("\n");
}

std::optional<ResourceCacheRecord> parseMarkerText(std::string_view text) {
    const auto check = text.rfind("check ");
    if (!text.starts_with(kMarkerHeading) || check == std::string_view::npos ||
        text.substr(check) != "check " + hex(crcOf(text.substr(0, check))) + "\n") {
        return std::nullopt;
    }
    std::string_view rest = text.substr(kMarkerHeading.size(), check - kMarkerHeading.size());
    const auto fingerprint = takeField(rest, '\n');
    if (!fingerprint || !fingerprint->starts_with("archive ")) {
        return std::nullopt;
    }
    ResourceCacheRecord record{std::string(*fingerprint), {}};
    while (!rest.empty()) {
        const auto line = takeField(rest, '\n');
        const auto file = line ? parseFileLine(*line) : std::nullopt;
        if (!file) {
            return std::nullopt;
        }
        record.files.push_back(*file);
    }
    return record;
}

bool holdsItsContent(const fs::path& cacheRoot, const CachedFile& file) {
    // A link in the file's place is not the file, wherever it points.
    const ReadOnlyFile in(cacheRoot / file.relativePath);
    struct stat status {};
    if (in.get() < 0 || ::fstat(in.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uint64_t>(status.st_size) != file.size) {
        return false;
    }
    Checksum sum;
    return checksumOf(in.get(), sum) && sum.size == file.size && sum.crc32 == file.crc32;
}

} // namespace platform
