#include "engine/render/TextureCache.h"

#include "engine/base/DebugLog.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Texture.h"

#include <iterator>

namespace engine {

TextureCache::TextureCache(const FileSystem& files, DebugLog& log) : files_(files), log_(log) {}

TextureCache::~TextureCache() {
    releaseTextures();
}

Texture* TextureCache::addImage(const std::string& filename) {
    if (Texture* cached = getTextureForKey(filename)) {
        return cached;
    }
    const std::string path = files_.fullPathForFilename(filename);
    Texture* texture = path.empty() ? nullptr : Texture::createWithFile(path);
    if (texture == nullptr) {
        log_.log("warning: cannot load image \"" + filename + "\"");
        return nullptr;
    }
    texture->retain();
    textures_.emplace(filename, texture);
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& filename) const {
    const auto it = textures_.find(filename);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
    releaseTextures();
    if (onRemoveAll_) {
        onRemoveAll_();
    }
}

void TextureCache::releaseTextures() {
    for (auto& [name, texture] : textures_) {
        texture->release();
    }
    textures_.clear();
}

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
