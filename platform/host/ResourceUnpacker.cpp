#include "platform/host/ResourceUnpacker.h"

#include "platform/host/AesEntryDecryption.h"
#include "platform/host/ResourceArchive.h"
#include "platform/host/ResourceCacheRecord.h"

#include <zip.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Discarding rather than closing suits a handle that is only read: no changes are ever written
// back to the archive.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipCloser>;

// The result of the close is lost here, so this serves the early exits; extractTo releases the
// handle and closes it by hand where the result counts.
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipFile = std::unique_ptr<zip_file_t, ZipFileCloser>;

// Sole owner of a file descriptor. A negative number means none, so the result of a failed ::open
// can be wrapped as it is and tested through get().
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Gives up the number before closing it, so the destructor cannot close it again after another
    // thread has been handed the same number. The result matters because a write error may only
    // surface at close.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

struct Entry {
    zip_uint64_t index = 0;
    fs::path relativePath;
    std::uint64_t size = 0;
    std::uint32_t crc32 = 0;
    bool isDirectory = false;
};

using Failure = std::string;

// Either a value or the reason there is none; the failure text means something only while value is
// empty.
template <typename T> struct Outcome {
    std::optional<T> value;
    Failure failure;
};

// The system's own words for the last error, for the log.
std::string lastError() {
    return std::generic_category().message(errno);
}

std::string withReason(const std::string& what, const std::error_code& ec) {
    return what + ": " + ec.message();
}

// Reading the cache's files back is mostly waiting on the system, which overlaps well.
constexpr std::size_t kCheckingWorkers = 8;
// Creating files in one directory takes the directory's lock, so more writers than two only
// queue for it; on a busy machine they make the unpack slower still.
constexpr std::size_t kWritingWorkers = 2;

// Runs a job for every index below `count`, spread over at most `mostWorkers` threads. Each
// thread makes its own job with `makeJob`, so that the job can hold what is not shared between
// threads (a libzip handle).
template <typename MakeJob>
void forEachInParallel(std::size_t count, std::size_t mostWorkers, const MakeJob& makeJob) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = std::min({cores, count, mostWorkers});
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        auto job = makeJob();
        for (std::size_t i = next++; i < count; i = next++) {
            job(i);
        }
    };
    std::vector<std::jthread> threads;
    for (std::size_t w = 1; w < workers; ++w) {
        threads.emplace_back(work);
    }
    work();
}

// Only plain files and directories: a link could point the next entry anywhere on disk.
bool isPlainFileOrDirectory(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
        return false;
    }
    // Only entries marked as made on Unix are read as having a file mode in the upper 16 bits; the
    // rest have no link type to test.
    if (system != ZIP_OPSYS_UNIX) {
        return true;
    }
    // Attributes of 0x81A40000 shift down to octal 100644, whose type bits say regular file. A
    // type of zero means none was recorded and is accepted too.
    const auto type = (attributes >> 16) & S_IFMT;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

// What the inner archive may take beyond its files' own bytes: two headers and a name per
// entry, and the end record with the longest comment.
std::uint64_t largestPayload(const UnpackLimits& limits) {
    constexpr std::uint64_t kHeadersPerEntry = 1024;
    constexpr std::uint64_t kEndRecord = 22 + 65535;
    return limits.maxTotalSize + (limits.maxEntries + 1) * kHeadersPerEntry + kEndRecord;
}

// Deflate may grow what it cannot shrink by a few bytes a block; the encryption adds a salt,
// a password check and an authentication code.
std::uint64_t largestEncryptedPayload(const UnpackLimits& limits) {
    constexpr std::uint64_t kEncryptionBytes = 16 + 2 + 10;
    const std::uint64_t payload = largestPayload(limits);
    return payload + payload / 1000 + 64 + kEncryptionBytes;
}

// The outer archive around the payload: its headers, its central directory and a comment.
std::uint64_t largestArchiveFile(const UnpackLimits& limits) {
    constexpr std::uint64_t kMostAroundThePayload = 4 * 65536 + 1024;
    return largestEncryptedPayload(limits) + kMostAroundThePayload;
}

// Reads from `fd` until `bytes` is full or the file ends; how much was read, or nothing on a
// read error.
std::optional<std::size_t> readInto(int fd, std::string& bytes) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    return filled;
}

// The whole archive file in memory: its fingerprint and its payload come from the same bytes,
// whatever replaces the file meanwhile. Only a regular file is read (a FIFO or a device would
// never end); opening does not wait for a FIFO's writer.
Outcome<std::string> readArchiveFile(const fs::path& path, const UnpackLimits& limits) {
    Descriptor in(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (in.get() < 0 || ::fstat(in.get(), &status) != 0) {
        return {std::nullopt, "cannot read the archive " + path.string() + ": " + lastError()};
    }
    if (!S_ISREG(status.st_mode)) {
        return {std::nullopt, "the archive " + path.string() + " is not a regular file"};
    }
    if (static_cast<std::uint64_t>(status.st_size) > largestArchiveFile(limits)) {
        return {std::nullopt, "archive unpacks to more than the cap"};
    }
    // One byte beyond its size finds a file that grew since it was looked at.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    const auto filled = readInto(in.get(), bytes);
    if (!filled) {
        return {std::nullopt, "cannot read the archive " + path.string() + ": " + lastError()};
    }
    if (*filled != static_cast<std::size_t>(status.st_size)) {
        return {std::nullopt, "the archive " + path.string() + " changed while it was read"};
    }
    bytes.resize(*filled);
    return {std::move(bytes), {}};
}

Failure damagedArchive(const fs::path& archivePath, const std::string& why) {
    return "damaged archive " + archivePath.string() + ": " + why;
}

ZipArchive openFromMemory(std::string_view bytes, int flags, zip_error_t& error) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr) {
        return nullptr;
    }
    ZipArchive archive(zip_open_from_source(source, ZIP_RDONLY | flags, &error));
    if (!archive) {
        zip_source_free(source);
    }
    return archive;
}

ZipArchive openOuter(std::string_view bytes, const fs::path& archivePath, Failure& failure) {
    zip_error_t error;
    zip_error_init(&error);
    ZipArchive archive = openFromMemory(bytes, ZIP_CHECKCONS, error);
    if (!archive) {
        failure = damagedArchive(archivePath, zip_error_strerror(&error));
    }
    zip_error_fini(&error);
    return archive;
}

// The outer archive's one entry, as the packer lays it out, or why it is not.
Outcome<zip_stat_t> checkPayloadEntry(zip_t* archive, const fs::path& archivePath,
                                      const UnpackLimits& limits) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count != 1) {
        return {std::nullopt, "the archive holds " + std::to_string(count) +
                                  " entries where it should hold " +
                                  resource_archive::kPayloadName + " alone"};
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    constexpr zip_uint64_t kNeeded =
        ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD;
    if (zip_stat_index(archive, 0, 0, &stat) != 0 || (stat.valid & kNeeded) != kNeeded) {
        return {std::nullopt, "unreadable entry in " + archivePath.string()};
    }
    const std::string name = stat.name;
    if (name != resource_archive::kPayloadName) {
        return {std::nullopt, "the archive holds " + name + " where it should hold " +
                                  resource_archive::kPayloadName};
    }
    if (!isPlainFileOrDirectory(archive, 0)) {
        return {std::nullopt, "entry is a link or special file: " + name};
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) == 0 ||
        stat.encryption_method != ZIP_EM_AES_256) {
        return {std::nullopt, "entry not encrypted: " + name};
    }
    if (stat.comp_method != ZIP_CM_DEFLATE && stat.comp_method != ZIP_CM_STORE) {
        return {std::nullopt, "entry compressed in a way the game does not read: " + name};
    }
    if (stat.size > largestPayload(limits) || stat.comp_size > largestEncryptedPayload(limits)) {
        return {std::nullopt, "archive unpacks to more than the cap"};
    }
    return {stat, {}};
}

// The entry's bytes as the archive holds them: still encrypted, still compressed.
Outcome<std::string> readEncryptedBytes(zip_t* archive, const zip_stat_t& stat,
                                        const fs::path& archivePath) {
    ZipFile source(zip_fopen_index(archive, 0, ZIP_FL_ENCRYPTED));
    if (!source) {
        return {std::nullopt, damagedArchive(archivePath, zip_strerror(archive))};
    }
    // Exactly the bytes the directory gives the entry, and no read past them: for a stored entry
    // libzip checks the checksum of the plain content against these encrypted bytes once it
    // reaches their end. The authentication code covers them all, whatever the directory says.
    std::string bytes(stat.comp_size, '\0');
    std::uint64_t copied = 0;
    while (copied < bytes.size()) {
        const zip_int64_t count =
            zip_fread(source.get(), bytes.data() + copied, bytes.size() - copied);
        if (count < 0) {
            return {std::nullopt, damagedArchive(archivePath, zip_file_strerror(source.get()))};
        }
        if (count == 0) {
            return {std::nullopt,
                    damagedArchive(archivePath, "the payload is not the size it claims")};
        }
        copied += static_cast<std::uint64_t>(count);
    }
    return {std::move(bytes), {}};
}

// Raw deflate, as a zip entry holds it, into exactly `size` bytes.
Outcome<std::string> inflateExactly(std::string_view deflated, std::uint64_t size,
                                    const fs::path& archivePath) {
    constexpr std::uint64_t kMostAtOnce = std::numeric_limits<uInt>::max() - 1;
    if (deflated.size() > kMostAtOnce || size > kMostAtOnce) {
        return {std::nullopt, "archive unpacks to more than the cap"};
    }
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        return {std::nullopt, "cannot inflate the payload: out of memory"};
    }
    // One byte beyond, to find a payload that holds more than it claims.
    std::string out(size + 1, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
    stream.avail_in = static_cast<uInt>(deflated.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.total_out == size && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole) {
        return {std::nullopt, damagedArchive(archivePath, "the payload does not inflate to the "
                                                          "size it claims")};
    }
    out.resize(size);
    return {std::move(out), {}};
}

// The encrypted payload, authenticated, decrypted and inflated: nothing in it is trusted before
// its authentication code has been checked.
Outcome<std::string> readPayload(std::string_view archiveBytes, const fs::path& archivePath,
                                 const std::string& key, const UnpackLimits& limits) {
    Failure failure;
    const ZipArchive archive = openOuter(archiveBytes, archivePath, failure);
    if (!archive) {
        return {std::nullopt, failure};
    }
    const auto stat = checkPayloadEntry(archive.get(), archivePath, limits);
    if (!stat.value) {
        return {std::nullopt, stat.failure};
    }
    const auto encrypted = readEncryptedBytes(archive.get(), *stat.value, archivePath);
    if (!encrypted.value) {
        return {std::nullopt, encrypted.failure};
    }
    DecryptedEntry decrypted = decryptAes256Entry(*encrypted.value, key);
    if (!decrypted.content) {
        return {std::nullopt, decrypted.failure};
    }
    if (stat.value->comp_method == ZIP_CM_STORE) {
        if (decrypted.content->size() != stat.value->size) {
            return {std::nullopt,
                    damagedArchive(archivePath, "the payload is not the size it claims")};
        }
        return {std::move(decrypted.content), {}};
    }
    return inflateExactly(*decrypted.content, stat.value->size, archivePath);
}

Outcome<std::vector<Entry>> checkEntries(zip_t* archive, const UnpackLimits& limits) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
        return {std::nullopt, "archive has more entries than the cap"};
    }
    std::vector<Entry> entries;
    std::uint64_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 ||
            (stat.valid & ZIP_STAT_SIZE) == 0) {
            return {std::nullopt, "unreadable entry " + std::to_string(index)};
        }
        const std::string name = stat.name;
        if (!isNameBelowCache(name)) {
            return {std::nullopt, "entry outside the cache directory: " + name};
        }
        if (!isPlainFileOrDirectory(archive, index)) {
            return {std::nullopt, "entry is a link or special file: " + name};
        }
        Entry entry{index, fs::path(name).lexically_normal(), stat.size, 0, name.back() == '/'};
        if (!entry.isDirectory) {
            if ((stat.valid & ZIP_STAT_CRC) == 0) {
                return {std::nullopt, "entry without a checksum: " + name};
            }
            entry.crc32 = stat.crc;
            if (stat.size > limits.maxEntrySize) {
                return {std::nullopt, "entry too large: " + name};
            }
            total += stat.size;
            if (total > limits.maxTotalSize) {
                return {std::nullopt, "archive unpacks to more than the cap"};
            }
        }
        entries.push_back(std::move(entry));
    }
    return {std::move(entries), {}};
}

// Two entries must not share a target, or one would replace the other's file half-way.
bool namesAreUnique(const std::vector<Entry>& entries) {
    std::set<fs::path> seen;
    return std::all_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return seen.insert(e.relativePath).second; });
}

// The cache directory, held for as long as one unpacker checks or fills it. A second process
// starting at the same time waits here and then finds the cache whole.
class CacheLock {
public:
    explicit CacheLock(const fs::path& cacheRoot)
        : directory_(::open(cacheRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (directory_.get() < 0) {
            failure_ = "cannot open the cache directory " + cacheRoot.string() + ": " + lastError();
            return;
        }
        while (::flock(directory_.get(), LOCK_EX) != 0) {
            if (errno != EINTR) {
                failure_ =
                    "cannot lock the cache directory " + cacheRoot.string() + ": " + lastError();
                return;
            }
        }
    }
    // Empty once the lock is held.
    const Failure& failure() const { return failure_; }

private:
    Descriptor directory_;
    Failure failure_;
};

bool isTemporaryName(const std::string& name) {
    return name.size() > 6 && name.front() == '.' && name.ends_with(".part");
}

// What a run killed half-way left behind. Only ever called with the cache locked, so no other
// unpack's files are among them.
void removeLeftovers(const fs::path& cacheRoot) {
    std::error_code ec;
    std::vector<fs::path> leftovers;
    for (fs::recursive_directory_iterator it(cacheRoot, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_symlink(ec) && it->is_regular_file(ec) &&
            isTemporaryName(it->path().filename().string())) {
            leftovers.push_back(it->path());
        }
    }
    for (const fs::path& leftover : leftovers) {
        fs::remove(leftover, ec);
    }
}

struct TemporaryFile {
    int fd = -1;
    fs::path path;
};

// A name of its own beside `target`, created empty: the file is written there and renamed into
// place, so a reader never sees half a file and two writers never share one.
Outcome<TemporaryFile> createTemporaryFor(const fs::path& target) {
    std::string name = (target.parent_path() / ".").string();
    name.append(target.filename().string()).append(".XXXXXX.part");
    const int fd = ::mkostemps(name.data(), 5, O_CLOEXEC);
    if (fd < 0) {
        return {std::nullopt,
                "cannot create a file beside " + target.string() + ": " + lastError()};
    }
    ::fchmod(fd, 0644);
    return {TemporaryFile{fd, name}, {}};
}

// Creates the directory and checks that it really lies below the cache: a link planted in the
// cache must not carry files elsewhere. A plain file standing where a directory belongs is in
// the way of every start, so it goes.
Failure makeDirectoryBelow(const fs::path& cacheRoot, const fs::path& directory) {
    std::error_code ec;
    fs::path at = cacheRoot;
    for (const fs::path& part : directory.lexically_relative(cacheRoot)) {
        at /= part;
        const auto status = fs::symlink_status(at, ec);
        if (fs::is_regular_file(status)) {
            fs::remove(at, ec);
        }
    }
    fs::create_directories(directory, ec);
    if (ec) {
        return withReason("cannot create " + directory.string(), ec);
    }
    const auto real = fs::canonical(directory, ec);
    if (ec) {
        return withReason("cannot create " + directory.string(), ec);
    }
    const auto relative = real.lexically_relative(cacheRoot);
    if (relative.empty() || *relative.begin() == "..") {
        return "cannot create " + directory.string() + ": it leads out of the cache";
    }
    return {};
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Copies one entry into `out`, checking what was read against the entry's size and CRC-32.
Failure extractTo(zip_t* archive, const Entry& entry, int out, const UnpackLimits& limits) {
    ZipFile source(zip_fopen_index(archive, entry.index, 0));
    if (!source) {
        return "cannot read entry " + entry.relativePath.string() + ": " + zip_strerror(archive);
    }
    // Left as it comes: zeroing 64 KiB for each of a hundred files costs more than the copies.
    std::array<char, 64 * 1024> buffer;
    std::uint64_t copied = 0;
    uLong crc = crc32_z(0L, Z_NULL, 0);
    for (;;) {
        const zip_int64_t count = zip_fread(source.get(), buffer.data(), buffer.size());
        if (count < 0) {
            return "damaged entry " + entry.relativePath.string();
        }
        if (count == 0) {
            break;
        }
        copied += static_cast<std::uint64_t>(count);
        if (copied > entry.size || copied > limits.maxEntrySize) {
            return "entry larger than it claims: " + entry.relativePath.string();
        }
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(buffer.data()),
                      static_cast<std::size_t>(count));
        if (!writeAll(out, buffer.data(), static_cast<std::size_t>(count))) {
            return "cannot write " + entry.relativePath.string() + ": " + lastError();
        }
    }
    if (zip_fclose(source.release()) != 0 || copied != entry.size ||
        static_cast<std::uint32_t>(crc) != entry.crc32) {
        return "damaged entry " + entry.relativePath.string();
    }
    return {};
}

// Whatever stands in the file's place and is not a file (a directory, say) goes first: rename
// does not replace it.
Failure clearPlaceOf(const fs::path& target) {
    std::error_code ec;
    const auto status = fs::symlink_status(target, ec);
    if (fs::is_directory(status)) {
        fs::remove_all(target, ec);
        if (ec) {
            return withReason("cannot remove the directory in the place of " + target.string(), ec);
        }
    }
    return {};
}

// Where nothing stands yet, the file is written under its own name: nobody reads a file that
// is not there, other unpackers wait on the cache's lock, and a run killed half-way leaves no
// marker, so the next one finds the file unrecorded and writes it again.
Failure writeInPlace(zip_t* archive, const Entry& entry, const fs::path& target, int out,
                     const UnpackLimits& limits) {
    Descriptor file(out);
    Failure failure = extractTo(archive, entry, file.get(), limits);
    if (failure.empty() && !file.close()) {
        failure = "cannot write " + target.string() + ": " + lastError();
    }
    if (!failure.empty()) {
        ::unlink(target.c_str());
    }
    return failure;
}

// Where something stands (an older or damaged copy a running game may be reading, a
// directory, a link), the file is written beside it and renamed over it, so that a reader
// sees the old file or the new one and never half of either.
Failure replaceInPlace(zip_t* archive, const Entry& entry, const fs::path& target,
                       const UnpackLimits& limits) {
    auto temporary = createTemporaryFor(target);
    if (!temporary.value) {
        return temporary.failure;
    }
    const fs::path temporaryPath = temporary.value->path;
    Descriptor out(temporary.value->fd);
    Failure failure = extractTo(archive, entry, out.get(), limits);
    if (failure.empty() && !out.close()) {
        failure = "cannot write " + target.string() + ": " + lastError();
    }
    if (failure.empty()) {
        failure = clearPlaceOf(target);
    }
    std::error_code ec;
    if (failure.empty()) {
        fs::rename(temporaryPath, target, ec);
        if (ec) {
            failure = withReason("cannot move " + target.string() + " into place", ec);
        }
    }
    if (!failure.empty()) {
        fs::remove(temporaryPath, ec);
    }
    return failure;
}

Failure placeFile(zip_t* archive, const Entry& entry, const fs::path& cacheRoot,
                  const UnpackLimits& limits) {
    const fs::path target = cacheRoot / entry.relativePath;
    const int out =
        ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out >= 0) {
        return writeInPlace(archive, entry, target, out, limits);
    }
    if (errno != EEXIST) {
        return "cannot create " + target.string() + ": " + lastError();
    }
    return replaceInPlace(archive, entry, target, limits);
}

// Directories go first, one after the other, so that the workers never race to create one.
Failure placeDirectories(const std::vector<Entry>& entries, const fs::path& cacheRoot) {
    std::set<fs::path> made;
    for (const Entry& entry : entries) {
        const fs::path directory = entry.isDirectory
                                       ? cacheRoot / entry.relativePath
                                       : (cacheRoot / entry.relativePath).parent_path();
        if (!made.insert(directory).second) {
            continue;
        }
        if (Failure failure = makeDirectoryBelow(cacheRoot, directory); !failure.empty()) {
            return failure;
        }
    }
    return {};
}

// Takes the files out side by side, each worker with its own handle on the inner archive. The
// earliest failure in the archive is reported.
Failure placeFiles(const std::string& payload, const std::vector<Entry>& files,
                   const fs::path& cacheRoot, const UnpackLimits& limits) {
    std::vector<Failure> failures(files.size());
    std::atomic<bool> failed{false};
    forEachInParallel(files.size(), kWritingWorkers, [&] {
        zip_error_t error;
        zip_error_init(&error);
        std::shared_ptr<zip_t> archive(openFromMemory(payload, 0, error).release(), ZipCloser());
        zip_error_fini(&error);
        return [&, archive](std::size_t i) {
            if (failed.load()) {
                return;
            }
            failures[i] = archive ? placeFile(archive.get(), files[i], cacheRoot, limits)
                                  : "cannot read the inner archive";
            if (!failures[i].empty()) {
                failed.store(true);
            }
        };
    });
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < failures.size(); ++i) {
        if (!failures[i].empty() && (!first || files[i].index < files[*first].index)) {
            first = i;
        }
    }
    return first ? failures[*first] : Failure{};
}

// The marker goes down once every file before it is in place. It is not flushed to the disk,
// nor are the files: every start reads them back against it, so whatever a crash keeps from
// reaching the disk is found and unpacked again.
Failure writeMarker(const fs::path& cacheRoot, const ResourceCacheRecord& record) {
    const fs::path marker = cacheRoot / ResourceUnpacker::kMarkerName;
    auto temporary = createTemporaryFor(marker);
    if (!temporary.value) {
        return temporary.failure;
    }
    const std::string text = toMarkerText(record);
    const fs::path temporaryPath = temporary.value->path;
    Descriptor out(temporary.value->fd);
    std::error_code ec;
    if (!writeAll(out.get(), text.data(), text.size()) || !out.close()) {
        Failure failure = "cannot write " + marker.string() + ": " + lastError();
        fs::remove(temporaryPath, ec);
        return failure;
    }
    if (Failure failure = clearPlaceOf(marker); !failure.empty()) {
        fs::remove(temporaryPath, ec);
        return failure;
    }
    fs::rename(temporaryPath, marker, ec);
    if (ec) {
        fs::remove(temporaryPath, ec);
        return withReason("cannot move " + marker.string() + " into place", ec);
    }
    return {};
}

// Anything but a regular file in the marker's place (a directory, a link, a FIFO) is no record
// at all, and so is one far larger than any record the unpacker writes.
std::optional<ResourceCacheRecord> readMarker(const fs::path& marker) {
    constexpr std::uint64_t kLargestRecord = 16 * UnpackLimits::kMiB;
    Descriptor in(::open(marker.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (in.get() < 0 || ::fstat(in.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uint64_t>(status.st_size) > kLargestRecord) {
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    const auto filled = readInto(in.get(), text);
    if (!filled) {
        return std::nullopt;
    }
    text.resize(*filled);
    return parseMarkerText(text);
}

// What the cache was checked against at the start of this run, and what it held.
struct CacheCheck {
    Outcome<std::string> archive;
    std::optional<ResourceCacheRecord> record;
    std::vector<CachedFile> intact;
    std::vector<CachedFile> changed;
};

// Reads every recorded file back while the archive is read, all side by side.
CacheCheck checkCache(const fs::path& archive, const fs::path& cacheRoot,
                      std::optional<ResourceCacheRecord> record, const UnpackLimits& limits) {
    CacheCheck check;
    check.record = std::move(record);
    const std::size_t fileCount = check.record ? check.record->files.size() : 0;
    std::vector<char> holds(fileCount, 0);
    forEachInParallel(fileCount + 1, kCheckingWorkers, [&] {
        return [&](std::size_t i) {
            if (i == 0) {
                check.archive = readArchiveFile(archive, limits);
            } else {
                holds[i - 1] = holdsItsContent(cacheRoot, check.record->files[i - 1]) ? 1 : 0;
            }
        };
    });
    for (std::size_t i = 0; i < fileCount; ++i) {
        (holds[i] != 0 ? check.intact : check.changed).push_back(check.record->files[i]);
    }
    return check;
}

std::string someNamesOf(const std::vector<CachedFile>& files) {
    constexpr std::size_t kNamed = 5;
    std::string names;
    for (std::size_t i = 0; i < std::min(files.size(), kNamed); ++i) {
        names.append(i == 0 ? "" : ", ").append(files[i].relativePath.generic_string());
    }
    return files.size() > kNamed ? names + ", ..." : names;
}

// The files of `entries` that the cache does not already hold as the archive has them.
std::vector<Entry> filesToPlace(const std::vector<Entry>& entries,
                                const std::vector<CachedFile>& intact) {
    std::map<fs::path, const CachedFile*> held;
    for (const CachedFile& file : intact) {
        held[file.relativePath] = &file;
    }
    std::vector<Entry> files;
    for (const Entry& entry : entries) {
        const auto found = held.find(entry.relativePath);
        const bool inPlace = found != held.end() && found->second->size == entry.size &&
                             found->second->crc32 == entry.crc32;
        if (!entry.isDirectory && !inPlace) {
            files.push_back(entry);
        }
    }
    // The largest first, so that no big file is left to one worker at the end.
    std::stable_sort(files.begin(), files.end(),
                     [](const Entry& l, const Entry& r) { return l.size > r.size; });
    return files;
}

ResourceCacheRecord recordOf(const std::string& fingerprint, const std::vector<Entry>& entries) {
    ResourceCacheRecord record{fingerprint, {}};
    for (const Entry& entry : entries) {
        if (!entry.isDirectory) {
            record.files.push_back({entry.relativePath, entry.size, entry.crc32});
        }
    }
    return record;
}

} // namespace

ResourceUnpacker::ResourceUnpacker(fs::path archive, fs::path cacheDirectory, LogSink log,
                                   UnpackLimits limits)
    : archive_(std::move(archive)), cacheDirectory_(std::move(cacheDirectory)),
      log_(std::move(log)), limits_(limits) {}

// The worker uses this object's members, and destroying a std::thread that has not been joined
// ends the process.
ResourceUnpacker::~ResourceUnpacker() {
    wait();
}

std::string ResourceUnpacker::unpackOrSayWhy(const std::string& key) const {
    const auto fail = [this](const std::string& why) {
        if (log_) {
            log_("resource unpack failed: " + why);
        }
        return why;
    };
    std::error_code ec;
    fs::create_directories(cacheDirectory_, ec);
    const fs::path cacheRoot = ec ? fs::path{} : fs::canonical(cacheDirectory_, ec);
    if (ec) {
        return fail(
            withReason("cannot create the cache directory " + cacheDirectory_.string(), ec));
    }
    const CacheLock lock(cacheRoot);
    if (!lock.failure().empty()) {
        return fail(lock.failure());
    }
    std::optional<ResourceCacheRecord> record = readMarker(cacheRoot / kMarkerName);
    // OpenSSL's set-up goes on beside the reading wherever the cache is to be filled: at once
    // for a cache with no record, which always is, else once the check has found it so.
    std::jthread cipherSetUp;
    if (!record) {
        cipherSetUp = std::jthread(prepareAes256Decryption);
    }
    CacheCheck check = checkCache(archive_, cacheRoot, std::move(record), limits_);
    if (!check.archive.value) {
        return fail(check.archive.failure);
    }
    const std::string& archiveBytes = *check.archive.value;
    const std::string fingerprint = fingerprintOf(archiveBytes);
    const bool sameArchive = check.record && check.record->archiveFingerprint == fingerprint;
    if (sameArchive && check.changed.empty()) {
        return {};
    }
    if (!cipherSetUp.joinable()) {
        cipherSetUp = std::jthread(prepareAes256Decryption);
    }
    if (sameArchive && log_) {
        log_("resource cache: unpacking again what differs from the archive: " +
             someNamesOf(check.changed));
    }

    fs::remove(cacheRoot / kMarkerName, ec);
    removeLeftovers(cacheRoot);
    const auto payload = readPayload(archiveBytes, archive_, key, limits_);
    if (!payload.value) {
        return fail(payload.failure);
    }
    zip_error_t error;
    zip_error_init(&error);
    const ZipArchive inner = openFromMemory(*payload.value, ZIP_CHECKCONS, error);
    const std::string openFailure = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!inner) {
        return fail("damaged archive " + archive_.string() + ": " + openFailure);
    }
    const auto entries = checkEntries(inner.get(), limits_);
    if (!entries.value) {
        return fail(entries.failure);
    }
    if (!namesAreUnique(*entries.value)) {
        return fail("two entries unpack to the same name");
    }
    if (Failure failure = placeDirectories(*entries.value, cacheRoot); !failure.empty()) {
        return fail(failure);
    }
    const auto files = filesToPlace(*entries.value, check.intact);
    if (Failure failure = placeFiles(*payload.value, files, cacheRoot, limits_); !failure.empty()) {
        return fail(failure);
    }
    if (Failure failure = writeMarker(cacheRoot, recordOf(fingerprint, *entries.value));
        !failure.empty()) {
        return fail("cannot record the finished unpack: " + failure);
    }
    return {};
}

void ResourceUnpacker::unpackInBackground(std::string key, Done done) {
    wait();
    busy_.store(true, std::memory_order_release);
    worker_ = std::thread([this, key = std::move(key), done = std::move(done)] {
        const std::string failure = unpackOrSayWhy(key);
        if (done) {
            done(failure.empty(), failure);
        }
        busy_.store(false, std::memory_order_release);
    });
}

// Returns at once when nothing was started or the thread is already joined. worker_ has no lock,
// so this and unpackInBackground() must not be called from two threads at once.
void ResourceUnpacker::wait() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

} // namespace platform
