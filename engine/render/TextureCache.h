#pragma once

#include "engine/render/Texture.h"

#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class DebugLog;
class FileSystem;

// Images by file name, each decoded once. Names are looked up on the resource search paths.
class TextureCache {
public:
    TextureCache(const FileSystem& files, DebugLog& log);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The cached texture, or the file decoded now. A file that is missing or unreadable gives
    // null and one warning naming it; nothing is cached for it, so a later call tries again.
    Texture* addImage(const std::string& filename);
    Texture* getTextureForKey(const std::string& filename) const;
    // Decodes the images not cached yet side by side, one worker each, and caches them; the
    // textures are made on the calling thread. Missing files are left to addImage to report.
    void preloadImages(const std::vector<std::string>& filenames);
    // Starts decoding, on a worker, images that a coming screen will show, so that asking for
    // one later only waits for what is left of its decoding. The decoded pixels outlive
    // removeAllTextures: they are meant for the screen after it.
    void decodeAhead(const std::vector<std::string>& filenames);
    void waitForDecodesAhead();
    // Also runs the hook set below, so caches that live beside this one empty with it.
    void removeAllTextures();
    void setOnRemoveAll(std::function<void()> hook) { onRemoveAll_ = std::move(hook); }
    // Drops the textures nothing but the cache holds.
    void removeUnusedTextures();
    std::size_t getTextureCount() const { return textures_.size(); }

    // Directories holding only the game's own files, which were checked as they were unpacked;
    // images below them are decoded without their checksums. None until set.
    void setOwnFileRoots(const std::vector<std::string>& roots);

private:
    struct DecodeAhead {
        std::vector<std::string> filenames;
        std::vector<std::string> paths;
        std::future<std::vector<Texture::Decoded>> decoded;
    };

    void releaseTextures();
    bool isOwnFile(const std::string& path) const;
    Texture::Checksums checksumsFor(const std::string& path) const;
    void cacheDecoded(const std::string& filename, const std::string& path,
                      Texture::Decoded decoded);
    // Waits for every decode ahead that holds one of `filenames` and caches what it gave.
    void collectDecodesAhead(const std::vector<std::string>& filenames);

    const FileSystem& files_;
    DebugLog& log_;
    std::unordered_map<std::string, Texture*> textures_;
    std::function<void()> onRemoveAll_;
    std::vector<std::filesystem::path> ownFileRoots_;
    std::vector<DecodeAhead> decodesAhead_;
};

} // namespace engine
