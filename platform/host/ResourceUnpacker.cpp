/*
 * Turns the encrypted zip into plain files below the cache directory, in stages that each hand
 * back a failure text, empty on success. unpack drives them: it fingerprints the archive, checks
 * the entry list, returns early when the cache is already complete, and otherwise drops the
 * marker, makes the directories, writes the files and puts a new marker down. The files are
 * written by worker threads that share an atomic counter, a stop flag and a vector with one
 * failure slot per file. The order matters at both ends: the old marker goes before the first
 * write, and the new one comes after the last. unpackInBackground runs the same path on one extra
 * thread.
 */
#include "platform/host/ResourceUnpacker.h"

#include <zip.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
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

// One checked archive entry. The index is valid for every handle on the same archive, the path is
// already normalized, and the size is what the archive claims, which extractTo holds the real data
// to.
struct Entry {
    zip_uint64_t index = 0;
    fs::path relativePath;
    std::uint64_t size = 0;
    bool isDirectory = false;
};

using Failure = std::string;

// Either a value or the reason there is none; the failure text means something only while value is
// empty.
template <typename T> struct Outcome {
    std::optional<T> value;
    Failure failure;
};

// Size and CRC-32 of the archive file: enough to tell one build of the archive from another.
std::optional<std::string> fingerprintOf(const fs::path& archive) {
    std::ifstream in(archive, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::array<char, 64 * 1024> buffer{};
    uLong crc = crc32(0L, Z_NULL, 0);
    std::uint64_t size = 0;
    while (in) {
        in.read(buffer.data(), buffer.size());
        // The last read usually comes up short and puts the stream in a failed state, yet its
        // bytes still count. An archive of 100000 bytes arrives as 65536 and then 34464.
        const auto count = static_cast<std::size_t>(in.gcount());
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(buffer.data()), count);
        size += count;
    }
    // Reaching the end sets the fail and end bits but not the bad bit, so only a real read error
    // is turned down here.
    if (in.bad()) {
        return std::nullopt;
    }
    // The longest text is 41 characters, with a 20-digit size and 8 hex digits, so it fits with
    // its terminator.
    char text[64];
    std::snprintf(text, sizeof text, "size %llu crc32 %08lx\n",
                  static_cast<unsigned long long>(size), static_cast<unsigned long>(crc));
    return std::string(text);
}

// Something other than a file in the archive's place (a FIFO, a device, a directory).
bool isNotAFile(const fs::path& file) {
    std::error_code ec;
    // Follows links, so a link to a regular file passes. A missing file gives false here and is
    // reported later, when fingerprintOf cannot open it.
    const fs::file_status status = fs::status(file, ec);
    return fs::exists(status) && !fs::is_regular_file(status);
}

// Names must stay below the cache directory: relative, without "..", with either slash.
bool isSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        // Cuts out one component at a time and compares it whole: "a/../b" fails at its second
        // piece, while "..a" passes. A trailing slash leaves an empty last piece, which is
        // accepted.
        const auto end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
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

// Works from the archive's listing alone, without the key, and stops at the first entry that
// breaks a rule. The result keeps the archive's order.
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
        // libzip flags which fields it could fill in, so name and size are used only after their
        // bits are seen.
        if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 ||
            (stat.valid & ZIP_STAT_SIZE) == 0) {
            return {std::nullopt, "unreadable entry " + std::to_string(index)};
        }
        const std::string name = stat.name;
        if (!isSafeEntryName(name)) {
            return {std::nullopt, "entry outside the cache directory: " + name};
        }
        if (!isPlainFileOrDirectory(archive, index)) {
            return {std::nullopt, "entry is a link or special file: " + name};
        }
        // Normalizing gives "a/./b" and "a//b" the single spelling "a/b", which the duplicate
        // check and the later name comparison in the workers rely on. The trailing slash that
        // marks a directory is read from the raw name.
        Entry entry{index, fs::path(name).lexically_normal(), stat.size, name.back() == '/'};
        // A directory entry has no content that would be extracted, so neither the encryption rule
        // nor the size caps apply to it.
        if (!entry.isDirectory) {
            if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) == 0 ||
                stat.encryption_method != ZIP_EM_AES_256) {
                return {std::nullopt, "entry not encrypted: " + name};
            }
            if (stat.size > limits.maxEntrySize) {
                return {std::nullopt, "entry too large: " + name};
            }
            // Each size has passed its own cap before it is added. With the default caps four
            // entries of 64 MiB reach exactly 256 MiB and pass; one more byte fails.
            total += stat.size;
            if (total > limits.maxTotalSize) {
                return {std::nullopt, "archive unpacks to more than the cap"};
            }
        }
        entries.push_back(std::move(entry));
    }
    return {std::move(entries), {}};
}

// Looks at the entry without following a link, so a link in a file's place counts as missing.
// Files are compared by type and size, not by content.
bool isInPlace(const fs::path& cache, const Entry& entry) {
    std::error_code ec;
    const auto status = fs::symlink_status(cache / entry.relativePath, ec);
    if (entry.isDirectory) {
        return fs::is_directory(status);
    }
    return fs::is_regular_file(status) &&
           fs::file_size(cache / entry.relativePath, ec) == entry.size && !ec;
}

// Compares the whole file, so a cut-off marker does not match, and a missing one counts as no
// match.
bool markerMatches(const fs::path& marker, const std::string& fingerprint) {
    std::ifstream in(marker, std::ios::binary);
    if (!in) {
        return false;
    }
    const std::string held{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return held == fingerprint;
}

// Creates the directory and checks that it really lies below the cache: a link planted in the
// cache must not carry files elsewhere.
bool makeDirectoryBelow(const fs::path& cacheRoot, const fs::path& directory) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) {
        return false;
    }
    const auto real = fs::canonical(directory, ec);
    if (ec) {
        return false;
    }
    // cacheRoot must already be canonical, or this comparison means nothing. With a root of /c, a
    // directory that resolves to /c/img gives "img", the root itself gives ".", and a link leading
    // to /tmp gives "../tmp" and is refused.
    const auto relative = real.lexically_relative(cacheRoot);
    return !relative.empty() && *relative.begin() != "..";
}

// A single ::write may take only part of the data: if 40000 of 65536 bytes go out, the next round
// offers the remaining 25536.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// "img/a.png" becomes "img/.a.png.part". Staying in the target's directory keeps both names on one
// file system, which the final rename needs to replace the target in one step.
fs::path temporaryNameFor(const fs::path& target) {
    // Built with append rather than operator+: GCC 12 at -O3 reports a false -Wrestrict overlap
    // for a literal prepended to a temporary string.
    std::string name = ".";
    name.append(target.filename().string()).append(".part");
    return target.parent_path() / name;
}

// Copies one entry to its temporary file; the caller renames it into place.
Failure extractTo(zip_t* archive, const Entry& entry, const fs::path& temporary,
                  const UnpackLimits& limits) {
    ZipFile source(zip_fopen_index(archive, entry.index, 0));
    if (!source) {
        // The password set on the handle is first put to use when an entry is opened, so a wrong
        // key shows up here and not when the archive is opened.
        const bool wrongKey = zip_error_code_zip(zip_get_error(archive)) == ZIP_ER_WRONGPASSWD;
        return wrongKey ? "the key does not open the archive"
                        : "cannot read entry " + entry.relativePath.string();
    }
    ::unlink(temporary.c_str());
    // O_EXCL insists on creating the file, so a leftover from an interrupted run has to be
    // unlinked first, and a link under this name is never written through.
    Descriptor out(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (out.get() < 0) {
        return "cannot create " + temporary.string();
    }
    std::array<char, 64 * 1024> buffer{};
    std::uint64_t copied = 0;
    for (;;) {
        const zip_int64_t count = zip_fread(source.get(), buffer.data(), buffer.size());
        if (count < 0) {
            return "damaged entry " + entry.relativePath.string();
        }
        if (count == 0) {
            break;
        }
        copied += static_cast<std::uint64_t>(count);
        // Tested before the write, so no more than the claimed size reaches the disk, whatever the
        // compressed data expands to.
        if (copied > entry.size || copied > limits.maxEntrySize) {
            return "entry larger than it claims: " + entry.relativePath.string();
        }
        if (!writeAll(out.get(), buffer.data(), static_cast<std::size_t>(count))) {
            return "cannot write " + temporary.string();
        }
    }
    // Closing checks the entry's checksum and authentication code.
    if (zip_fclose(source.release()) != 0 || copied != entry.size) {
        // Also reached when the data ends early, such as 90 bytes from an entry that claims 100.
        return "damaged entry " + entry.relativePath.string();
    }
    // Closed by hand so that a late write error is seen before the caller renames the file into
    // place.
    if (!out.close()) {
        return "cannot write " + temporary.string();
    }
    return {};
}

Failure placeEntry(zip_t* archive, const Entry& entry, const fs::path& cacheRoot,
                   const UnpackLimits& limits) {
    const fs::path target = cacheRoot / entry.relativePath;
    if (entry.isDirectory) {
        return makeDirectoryBelow(cacheRoot, target) ? Failure{}
                                                     : "cannot create " + target.string();
    }
    // Checked again for each file just before it is written, even though placeDirectories has
    // already been through the same directories.
    if (!makeDirectoryBelow(cacheRoot, target.parent_path())) {
        return "cannot create " + target.parent_path().string();
    }
    const fs::path temporary = temporaryNameFor(target);
    Failure failure = extractTo(archive, entry, temporary, limits);
    std::error_code ec;
    if (failure.empty()) {
        fs::rename(temporary, target, ec);
        if (ec) {
            failure = "cannot move " + target.string() + " into place";
        }
    }
    if (!failure.empty()) {
        // Reuses ec and ignores the outcome, so the caller still gets the first failure and not
        // one from the clean-up.
        fs::remove(temporary, ec);
    }
    return failure;
}

// Two entries unpacked side by side must not share a target, or one would remove the other's
// temporary file half-way.
bool namesAreUnique(const std::vector<Entry>& entries) {
    std::set<fs::path> seen;
    return std::all_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return seen.insert(e.relativePath).second; });
}

// Directories go first, one after the other, so that the workers never race to create one.
Failure placeDirectories(const std::vector<Entry>& entries, const fs::path& cacheRoot) {
    for (const Entry& entry : entries) {
        // An archive need not list its directories: "img/a.png" alone still leads to "img" being
        // made. Repeats do no harm, since an existing directory is accepted.
        const fs::path directory = entry.isDirectory
                                       ? cacheRoot / entry.relativePath
                                       : (cacheRoot / entry.relativePath).parent_path();
        if (!makeDirectoryBelow(cacheRoot, directory)) {
            return "cannot create " + directory.string();
        }
    }
    return {};
}

// Holds references only, so everything it names must outlive the workers; placeFilesInParallel
// joins them before it returns.
struct FileJob {
    const fs::path& archivePath;
    const std::string& key;
    const std::vector<Entry>& files;
    const fs::path& cacheRoot;
    const UnpackLimits& limits;
};

// One worker's share: its own handle on the archive, since a libzip handle is not shared
// between threads, and the next entry nobody has taken yet until all are taken or one failed.
void placeFilesInTurn(const FileJob& job, std::atomic<std::size_t>& next, std::atomic<bool>& failed,
                      std::vector<Failure>& failures) {
    int openError = 0;
    // The first handle has checked the archive's consistency already.
    ZipArchive archive(zip_open(job.archivePath.c_str(), ZIP_RDONLY, &openError));
    if (archive) {
        zip_set_default_password(archive.get(), job.key.c_str());
    }
    // The atomic increment gives each position to exactly one worker, so each failure slot has one
    // writer and needs no lock. Once a failure is flagged, a position just taken is dropped, while
    // entries already under way in other workers run to their end.
    for (std::size_t i = next++; i < job.files.size() && !failed.load(); i = next++) {
        const Entry& entry = job.files[i];
        const char* name = archive ? zip_get_name(archive.get(), entry.index, 0) : nullptr;
        // A worker that could not open the archive still takes an entry, which gives its failure a
        // slot to be reported from.
        if (!archive) {
            failures[i] = "damaged archive " + job.archivePath.string();
        } else if (name == nullptr || fs::path(name).lexically_normal() != entry.relativePath) {
            // The archive was replaced after its entries were checked.
            failures[i] = "the archive changed while it was unpacked";
        } else {
            failures[i] = placeEntry(archive.get(), entry, job.cacheRoot, job.limits);
        }
        if (!failures[i].empty()) {
            failed.store(true);
        }
    }
}

// Every entry has its own key derivation, which costs far more than its unpacking, so the
// entries are spread over the machine's cores. The earliest failure in the archive is reported.
Failure placeFilesInParallel(const FileJob& job) {
    // The standard library may answer 0 when it does not know the core count; one worker is then
    // used.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // Eight cores and three files make three workers. With no files there are no workers, and the
    // result is an empty failure.
    const std::size_t workerCount = std::min(cores, job.files.size());
    std::vector<Failure> failures(job.files.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    {
        // The inner block is what makes this wait: the jthread destructors join at its closing
        // brace, so failures is complete before it is read below.
        std::vector<std::jthread> workers;
        for (std::size_t w = 0; w < workerCount; ++w) {
            workers.emplace_back([&] { placeFilesInTurn(job, next, failed, failures); });
        }
    }
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < failures.size(); ++i) {
        // Position in files follows size, not archive order, so the stored index decides. If the
        // entries with index 7 and index 2 both failed, the one with index 2 is reported.
        if (!failures[i].empty() && (!first || job.files[i].index < job.files[*first].index)) {
            first = i;
        }
    }
    return first ? failures[*first] : Failure{};
}

// The name check comes before anything is created, and the directories before any thread starts.
Failure placeEntries(const fs::path& archivePath, const std::string& key,
                     const std::vector<Entry>& entries, const fs::path& cacheRoot,
                     const UnpackLimits& limits) {
    if (!namesAreUnique(entries)) {
        return "two entries unpack to the same name";
    }
    if (Failure failure = placeDirectories(entries, cacheRoot); !failure.empty()) {
        return failure;
    }
    std::vector<Entry> files;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(files),
                 [](const Entry& e) { return !e.isDirectory; });
    // The largest first, so that no big entry is left to one worker at the end.
    std::stable_sort(files.begin(), files.end(),
                     [](const Entry& l, const Entry& r) { return l.size > r.size; });
    return placeFilesInParallel({archivePath, key, files, cacheRoot, limits});
}

// The marker goes down only once every file before it is on disk.
bool writeMarker(const fs::path& cacheRoot, const std::string& fingerprint) {
    Descriptor directory(::open(cacheRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Flushes the whole file system that holds the cache. Without it a power loss could leave the
    // marker on disk while file contents written earlier are gone.
    if (directory.get() < 0 || ::syncfs(directory.get()) != 0) {
        return false;
    }
    const fs::path marker = cacheRoot / ResourceUnpacker::kMarkerName;
    const fs::path temporary = temporaryNameFor(marker);
    ::unlink(temporary.c_str());
    Descriptor out(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    // The order counts: write, flush to disk, then close, and only a file that got through all
    // three is renamed to the marker's name.
    if (out.get() < 0 || !writeAll(out.get(), fingerprint.data(), fingerprint.size()) ||
        ::fsync(out.get()) != 0 || !out.close()) {
        ::unlink(temporary.c_str());
        return false;
    }
    std::error_code ec;
    fs::rename(temporary, marker, ec);
    // The rename is a change to the directory, so the directory needs its own flush before the
    // marker is certain to last.
    return !ec && ::fsync(directory.get()) == 0;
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

bool ResourceUnpacker::unpack(const std::string& key) const {
    const auto fail = [this](const std::string& why) {
        if (log_) {
            log_("resource unpack failed: " + why);
        }
        return false;
    };
    std::error_code ec;
    fs::create_directories(cacheDirectory_, ec);
    // One test of ec covers both calls, since a directory that could not be created has no
    // canonical path either. The resolved path is the root that all later containment checks
    // compare with.
    const fs::path cacheRoot = fs::canonical(cacheDirectory_, ec);
    if (ec) {
        return fail("cannot create the cache directory " + cacheDirectory_.string());
    }
    if (isNotAFile(archive_)) {
        return fail("the archive " + archive_.string() + " is not a regular file");
    }
    const auto fingerprint = fingerprintOf(archive_);
    if (!fingerprint) {
        return fail("no archive at " + archive_.string());
    }
    int openError = 0;
    ZipArchive archive(zip_open(archive_.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
    if (!archive) {
        return fail("damaged archive " + archive_.string());
    }
    const auto entries = checkEntries(archive.get(), limits_);
    if (!entries.value) {
        return fail(entries.failure);
    }

    const fs::path marker = cacheRoot / kMarkerName;
    // Both tests are needed: the marker cannot tell that a file was deleted since, and matching
    // sizes cannot tell that the archive has changed. The key plays no part in this early return.
    const bool complete = std::all_of(entries.value->begin(), entries.value->end(),
                                      [&](const Entry& e) { return isInPlace(cacheRoot, e); });
    if (complete && markerMatches(marker, *fingerprint)) {
        return true;
    }

    // From here on the cache may hold a mix of old and new files, so the old marker must not
    // remain to vouch for it.
    fs::remove(marker, ec);
    // The entries hold their own copies of the paths, so this handle can go; each worker opens its
    // own.
    archive.reset();
    const Failure failure = placeEntries(archive_, key, *entries.value, cacheRoot, limits_);
    if (!failure.empty()) {
        return fail(failure);
    }
    if (!writeMarker(cacheRoot, *fingerprint)) {
        return fail("cannot record the finished unpack");
    }
    return true;
}

void ResourceUnpacker::unpackInBackground(std::string key, Done done) {
    // Assigning to a thread that is still joinable would end the process, so the previous run is
    // joined first, which may block the caller.
    wait();
    // Set before the thread starts, so isBusy() is already true when this method returns.
    busy_.store(true, std::memory_order_release);
    worker_ = std::thread([this, key = std::move(key), done = std::move(done)] {
        const bool success = unpack(key);
        if (done) {
            // Runs before the busy flag is cleared, so a caller that sees isBusy() turn false
            // knows the callback has returned. The callback must not call wait() or
            // unpackInBackground(), as the thread would then try to join itself.
            done(success);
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
