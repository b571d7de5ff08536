#include "engine/render/TextureCache.h"

#include "engine/base/DebugLog.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <iterator>
#include <thread>

namespace engine {

TextureCache::TextureCache(const FileSystem& files, DebugLog& log) : files_(files), log_(log) {}

TextureCache::~TextureCache() {
    // Does not go through removeAllTextures, so the removal handler is not called during
    // destruction.
    releaseTextures();
}

Texture* TextureCache::addImage(const std::string& filename) {
    if (Texture* cached = getTextureForKey(filename)) {
        return cached;
    }
    if (!decodesAhead_.empty()) {
        collectDecodesAhead({filename});
        if (Texture* decoded = getTextureForKey(filename)) {
            return decoded;
        }
    }
    const std::string path = files_.fullPathForFilename(filename);
    Texture* texture = path.empty() ? nullptr : Texture::createWithFile(path, checksumsFor(path));
    if (texture == nullptr) {
        log_.warn("cannot load image \"" + filename + "\"");
        return nullptr;
    }
    texture->retain();
    textures_.emplace(filename, texture);
    return texture;
}

void TextureCache::setOwnFileRoots(const std::vector<std::string>& roots) {
    ownFileRoots_.clear();
    for (const std::string& root : roots) {
        if (!root.empty()) {
            ownFileRoots_.push_back(std::filesystem::path(root).lexically_normal());
        }
    }
}

// By the normalised path, so that a name climbing out with ".." is not taken for one inside.
bool TextureCache::isOwnFile(const std::string& path) const {
    if (path.empty()) {
        return false;
    }
    const std::filesystem::path file = std::filesystem::path(path).lexically_normal();
    for (const std::filesystem::path& root : ownFileRoots_) {
        // With root /game/res, /game/res/ui/a.png gives ui/a.png and is inside. /game/res2/a.png
        // gives ../res2/a.png and is not, though a plain prefix comparison would accept it.
        const std::filesystem::path relative = file.lexically_relative(root);
        if (!relative.empty() && *relative.begin() != ".." && relative.is_relative()) {
            return true;
        }
    }
    return false;
}

void TextureCache::preloadImages(const std::vector<std::string>& filenames) {
    // Batches already under way are taken in first, so their images are not decoded a second time.
    collectDecodesAhead(filenames);
    struct Job {
        std::string filename;
        std::string path;
        Texture::Decoded decoded;
    };
    std::vector<Job> jobs;
    for (const std::string& filename : filenames) {
        const bool listed = std::any_of(jobs.begin(), jobs.end(),
                                        [&](const Job& job) { return job.filename == filename; });
        std::string path = files_.fullPathForFilename(filename);
        if (!listed && getTextureForKey(filename) == nullptr && !path.empty()) {
            jobs.push_back({filename, std::move(path), {}});
        }
    }
    {
        // The list of jobs must be complete by now, since each worker holds a reference into it
        // and writes only its own entry. Leaving this block joins the workers, so the results are
        // ready for the loop below. The calling thread decodes the first job itself: three files
        // use two workers, one file none.
        std::vector<std::jthread> workers;
        for (std::size_t i = 1; i < jobs.size(); ++i) {
            workers.emplace_back([this, &job = jobs[i]] {
                job.decoded = Texture::decodeFile(job.path, checksumsFor(job.path));
            });
        }
        if (!jobs.empty()) {
            jobs[0].decoded = Texture::decodeFile(jobs[0].path, checksumsFor(jobs[0].path));
        }
    }
    for (Job& job : jobs) {
        cacheDecoded(job.filename, job.path, std::move(job.decoded));
    }
}

void TextureCache::decodeAhead(const std::vector<std::string>& filenames) {
    std::vector<std::string> wanted;
    std::vector<std::string> paths;
    for (const std::string& filename : filenames) {
        std::string path = files_.fullPathForFilename(filename);
        if (getTextureForKey(filename) == nullptr && !path.empty()) {
            wanted.push_back(filename);
            paths.push_back(std::move(path));
        }
    }
    if (wanted.empty()) {
        return;
    }
    std::vector<Texture::Checksums> checksums;
    checksums.reserve(paths.size());
    for (const std::string& path : paths) {
        checksums.push_back(checksumsFor(path));
    }
    auto decodeAll = [paths, checksums = std::move(checksums)] {
        std::vector<Texture::Decoded> decoded;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            decoded.push_back(Texture::decodeFile(paths[i], checksums[i]));
        }
        return decoded;
    };
    decodesAhead_.push_back({std::move(wanted), std::move(paths),
                             std::async(std::launch::async, std::move(decodeAll))});
}

// Results stay in their batches; the cache gains nothing until they are collected.
void TextureCache::waitForDecodesAhead() {
    for (DecodeAhead& ahead : decodesAhead_) {
        ahead.decoded.wait();
    }
}

// One matching name brings in its whole batch, because the batch shares a single future.
void TextureCache::collectDecodesAhead(const std::vector<std::string>& filenames) {
    const auto holdsOne = [&](const DecodeAhead& ahead) {
        return std::any_of(filenames.begin(), filenames.end(), [&](const std::string& name) {
            return std::find(ahead.filenames.begin(), ahead.filenames.end(), name) !=
                   ahead.filenames.end();
        });
    };
    for (auto it = decodesAhead_.begin(); it != decodesAhead_.end();) {
        if (!holdsOne(*it)) {
            ++it;
            continue;
        }
        // Blocks until the task is done. Results line up by index with the batch's filenames and
        // paths.
        std::vector<Texture::Decoded> decoded = it->decoded.get();
        for (std::size_t i = 0; i < decoded.size(); ++i) {
            const std::string& filename = it->filenames[i];
            // The name may have been cached since the batch was queued; the existing texture stays
            // and this result is discarded.
            if (getTextureForKey(filename) == nullptr) {
                cacheDecoded(filename, it->paths[i], std::move(decoded[i]));
            }
        }
        it = decodesAhead_.erase(it);
    }
}

// A texture's name is its path, whichever way it was decoded.
void TextureCache::cacheDecoded(const std::string& filename, const std::string& path,
                                Texture::Decoded decoded) {
    if (decoded.rgba.empty()) {
        return; // addImage reports it when it is asked for
    }
    Texture* texture =
        Texture::createWithPixels(path, decoded.width, decoded.height, std::move(decoded.rgba));
    if (texture != nullptr) {
        // Callers make sure the filename is not cached yet: emplace would keep the old entry, and
        // this reference would never be released.
        texture->retain();
        textures_.emplace(filename, texture);
    }
}

Texture::Checksums TextureCache::checksumsFor(const std::string& path) const {
    return isOwnFile(path) ? Texture::Checksums::SkipForOwnFiles : Texture::Checksums::Verify;
}

Texture* TextureCache::getTextureForKey(const std::string& filename) const {
    const auto it = textures_.find(filename);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
    // The map is already empty when the handler runs, so lookups from it find nothing old. Batches
    // being decoded ahead are left alone.
    releaseTextures();
    if (onRemoveAll_) {
        onRemoveAll_();
    }
}

void TextureCache::releaseTextures() {
    // Gives up only the cache's own references; a texture retained elsewhere lives on.
    for (auto& [name, texture] : textures_) {
        texture->release();
    }
    textures_.clear();
}

// A count of one means that only the cache holds the texture. It is released before its entry is
// erased, while the iterator still reaches it.
void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A texture still in this frame's pool counts as in use: a sprite may be about to
        // take it.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
