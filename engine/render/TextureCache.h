#pragma once

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

class DebugLog;
class FileSystem;
class Texture;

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
    // Also runs the hook set below, so caches that live beside this one empty with it.
    void removeAllTextures();
    void setOnRemoveAll(std::function<void()> hook) { onRemoveAll_ = std::move(hook); }
    // Drops the textures nothing but the cache holds.
    void removeUnusedTextures();
    std::size_t getTextureCount() const { return textures_.size(); }

private:
    void releaseTextures();

    const FileSystem& files_;
    DebugLog& log_;
    std::unordered_map<std::string, Texture*> textures_;
    std::function<void()> onRemoveAll_;
};

} // namespace engine
