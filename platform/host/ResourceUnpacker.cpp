#include "platform/host/ResourceUnpacker.h"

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
#include <fstream>
#include <iterator>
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

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipFile = std::unique_ptr<zip_file_t, ZipFileCloser>;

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

// Something other than a file in the archive's place (a FIFO, a device, a directory).
bool isNotAFile(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    return fs::exists(status) && !fs::is_regular_file(status);
}

// Runs a job for every index below `count`, spread over a few threads: reading, checking and
// writing the cache's files is mostly waiting on the system, which overlaps well. Each thread
// makes its own job with `makeJob`, so that the job can hold what is not shared between
// threads (a libzip handle).
template <typename MakeJob> void forEachInParallel(std::size_t count, const MakeJob& makeJob) {
    constexpr std::size_t kMostWorkers = 8;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = std::min({cores, count, kMostWorkers});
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
    if (system != ZIP_OPSYS_UNIX) {
        return true;
    }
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

// The encrypted payload, decrypted and authenticated: nothing in it is trusted before its
// authentication code has been checked at its end.
Outcome<std::string> readPayload(const fs::path& archivePath, const std::string& key,
                                 const UnpackLimits& limits) {
    int openError = 0;
    ZipArchive archive(zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, openError);
        Failure failure =
            "damaged archive " + archivePath.string() + ": " + zip_error_strerror(&error);
        zip_error_fini(&error);
        return {std::nullopt, failure};
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count != 1) {
        return {std::nullopt, "the archive holds " + std::to_string(count) +
                                  " entries where it should hold " +
                                  resource_archive::kPayloadName + " alone"};
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), 0, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0) {
        return {std::nullopt, "unreadable entry in " + archivePath.string()};
    }
    const std::string name = stat.name;
    if (name != resource_archive::kPayloadName) {
        return {std::nullopt, "the archive holds " + name + " where it should hold " +
                                  resource_archive::kPayloadName};
    }
    if (!isPlainFileOrDirectory(archive.get(), 0)) {
        return {std::nullopt, "entry is a link or special file: " + name};
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) == 0 ||
        stat.encryption_method != ZIP_EM_AES_256) {
        return {std::nullopt, "entry not encrypted: " + name};
    }
    if (stat.size > largestPayload(limits)) {
        return {std::nullopt, "archive unpacks to more than the cap"};
    }
    ZipFile source(zip_fopen_index_encrypted(archive.get(), 0, 0, key.c_str()));
    if (!source) {
        const int code = zip_error_code_zip(zip_get_error(archive.get()));
        return {std::nullopt, code == ZIP_ER_WRONGPASSWD
                                  ? "the key does not open the archive"
                                  : "cannot read " + name + ": " + zip_strerror(archive.get())};
    }
    std::string payload(stat.size, '\0');
    std::uint64_t copied = 0;
    for (;;) {
        // One byte more than claimed is room enough to find an entry that lies about its size.
        std::array<char, 1> beyond{};
        char* into = copied < payload.size() ? payload.data() + copied : beyond.data();
        const std::uint64_t room = copied < payload.size() ? payload.size() - copied : 1;
        const zip_int64_t count = zip_fread(source.get(), into, room);
        if (count < 0) {
            return {std::nullopt, "damaged archive " + archivePath.string()};
        }
        if (count == 0) {
            break;
        }
        copied += static_cast<std::uint64_t>(count);
        if (copied > payload.size()) {
            return {std::nullopt, "entry larger than it claims: " + name};
        }
    }
    // Closing checks the authentication code and the checksum.
    if (zip_fclose(source.release()) != 0 || copied != payload.size()) {
        return {std::nullopt, "damaged archive " + archivePath.string()};
    }
    return {std::move(payload), {}};
}

// The inner archive, read from memory. Each worker opens one of its own: a libzip handle is
// not shared between threads.
ZipArchive openInner(const std::string& payload, int flags, zip_error_t& error) {
    zip_source_t* source = zip_source_buffer_create(payload.data(), payload.size(), 0, &error);
    if (source == nullptr) {
        return nullptr;
    }
    ZipArchive archive(zip_open_from_source(source, ZIP_RDONLY | flags, &error));
    if (!archive) {
        zip_source_free(source);
    }
    return archive;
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
    std::array<char, 64 * 1024> buffer{};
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

Failure placeFile(zip_t* archive, const Entry& entry, const fs::path& cacheRoot,
                  const UnpackLimits& limits) {
    const fs::path target = cacheRoot / entry.relativePath;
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
    forEachInParallel(files.size(), [&] {
        zip_error_t error;
        zip_error_init(&error);
        std::shared_ptr<zip_t> archive(openInner(payload, 0, error).release(), ZipCloser());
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
        const Failure failure = "cannot write " + marker.string() + ": " + lastError();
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

std::optional<ResourceCacheRecord> readMarker(const fs::path& marker) {
    std::ifstream in(marker, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parseMarkerText(text);
}

// What the cache was checked against at the start of this run, and what it held.
struct CacheCheck {
    Outcome<std::string> fingerprint;
    std::optional<ResourceCacheRecord> record;
    std::vector<CachedFile> intact;
    std::vector<CachedFile> changed;
};

// Reads every recorded file back while the archive's fingerprint is taken, all side by side.
CacheCheck checkCache(const fs::path& archive, const fs::path& cacheRoot) {
    CacheCheck check;
    check.record = readMarker(cacheRoot / ResourceUnpacker::kMarkerName);
    const std::size_t fileCount = check.record ? check.record->files.size() : 0;
    std::vector<char> holds(fileCount, 0);
    forEachInParallel(fileCount + 1, [&] {
        return [&](std::size_t i) {
            if (i == 0) {
                check.fingerprint.value = fingerprintOfArchive(archive, check.fingerprint.failure);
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

ResourceUnpacker::~ResourceUnpacker() {
    wait();
}

bool ResourceUnpacker::unpack(const std::string& key) const {
    const auto fail = [this](const std::string& why) {
        if (log_) {
            log_("resource unpack failed: " + why);
        }
        return false;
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
    if (isNotAFile(archive_)) {
        return fail("the archive " + archive_.string() + " is not a regular file");
    }

    CacheCheck check = checkCache(archive_, cacheRoot);
    if (!check.fingerprint.value) {
        return fail(check.fingerprint.failure);
    }
    const bool sameArchive =
        check.record && check.record->archiveFingerprint == *check.fingerprint.value;
    if (sameArchive && check.changed.empty()) {
        return true;
    }
    if (!sameArchive) {
        check.intact.clear();
    } else if (log_) {
        log_("resource cache: unpacking again what differs from the archive: " +
             someNamesOf(check.changed));
    }

    fs::remove(cacheRoot / kMarkerName, ec);
    removeLeftovers(cacheRoot);
    const auto payload = readPayload(archive_, key, limits_);
    if (!payload.value) {
        return fail(payload.failure);
    }
    zip_error_t error;
    zip_error_init(&error);
    const ZipArchive inner = openInner(*payload.value, ZIP_CHECKCONS, error);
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
    if (Failure failure =
            writeMarker(cacheRoot, recordOf(*check.fingerprint.value, *entries.value));
        !failure.empty()) {
        return fail("cannot record the finished unpack: " + failure);
    }
    return true;
}

void ResourceUnpacker::unpackInBackground(std::string key, Done done) {
    wait();
    busy_.store(true, std::memory_order_release);
    worker_ = std::thread([this, key = std::move(key), done = std::move(done)] {
        const bool success = unpack(key);
        if (done) {
            done(success);
        }
        busy_.store(false, std::memory_order_release);
    });
}

void ResourceUnpacker::wait() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

} // namespace platform
