#pragma once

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
    void removeAllTextures();
    // Drops the textures nothing but the cache holds.
    void removeUnusedTextures();
    std::size_t getTextureCount() const { return textures_.size(); }

private:
    const FileSystem& files_;
    DebugLog& log_;
    std::unordered_map<std::string, Texture*> textures_;
};

} // namespace engine
