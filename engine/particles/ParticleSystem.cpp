#include "engine/particles/ParticleSystem.h"

#include "engine/base/DebugLog.h"
#include "engine/base/RandomSource.h"
#include "engine/director/Director.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// The scale is the channel's full value, a tint or an opacity. Clamping first keeps the result
// within a byte: 0.5 at scale 255 rounds to 128.
std::uint8_t toChannel(float value, float scale) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * scale));
}

// Places the texture's pixel rectangle as a square of the particle's size, turned about its
// centre.
AffineTransform particleTransform(const Particle& p, Size textureSize) {
    // Particle rotation is clockwise, while the sine and cosine matrix below turns
    // counter-clockwise, hence the minus sign.
    const float radians = -p.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Size is in node units, so a size of 32 on a texture 64 wide scales by 0.5. Neither texture
    // side may be zero here.
    const float sx = p.size / textureSize.width;
    const float sy = p.size / textureSize.height;
    const AffineTransform place{cosine * sx, sine * sx,    -sine * sy,
                                cosine * sy, p.position.x, p.position.y};
    const AffineTransform centre{1, 0, 0, 1, -textureSize.width / 2, -textureSize.height / 2};
    return place.after(centre);
}

} // namespace

ParticleSystem::ParticleSystem() = default;

// Gives back the reference that loadTexture retained.
ParticleSystem::~ParticleSystem() {
    if (texture_ != nullptr) {
        texture_->release();
    }
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new ParticleSystem();
    if (!system->init()) {
        system->release();
        return nullptr;
    }
    // The result is ignored on purpose: an unreadable file still yields a usable node, and null is
    // returned when init fails.
    system->initWithFile(plistFile);
    system->autorelease();
    return system;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    Director& director = *Director::getInstance();
    scheduleUpdate();
    const FileSystem& files = director.getFileSystem();
    const std::string path = files.fullPathForFilename(plistFile);
    const auto text = path.empty() ? std::nullopt : files.getStringFromFile(path);
    std::string error = "not found";
    const auto config = text ? parseParticlePlist(*text, error) : std::nullopt;
    if (!config) {
        director.getLog().warn("ParticleSystem: cannot read \"" + plistFile + "\" (" + error +
                               "); it stays empty");
        emitter_ = ParticleEmitter();
        emitter_.stop();
        return false;
    }
    emitter_ = ParticleEmitter(*config);
    loadTexture(path, config->textureFileName);
    return true;
}

void ParticleSystem::loadTexture(const std::string& plistPath, const std::string& textureFile) {
    if (textureFile.empty()) {
        return;
    }
    Director& director = *Director::getInstance();
    // A texture named by the file is looked for beside it first, as particle tools save them.
    const auto slash = plistPath.find_last_of('/');
    // For "fx/smoke.plist" and "smoke.png" this gives "fx/smoke.png". Without a slash, or when no
    // such file exists, the bare name goes to the texture cache.
    const std::string besidePlist =
        slash == std::string::npos ? std::string() : plistPath.substr(0, slash + 1) + textureFile;
    const bool beside = !besidePlist.empty() && director.getFileSystem().isFileExist(besidePlist);
    texture_ = director.getTextureCache()->addImage(beside ? besidePlist : textureFile);
    if (texture_ != nullptr) {
        texture_->retain();
    }
}

void ParticleSystem::stopSystem() {
    emitter_.stop();
}

void ParticleSystem::resetSystem() {
    emitter_.reset();
}

void ParticleSystem::update(float dt) {
    RandomSource& random = Director::getInstance()->getRandom();
    emitter_.update(dt, [&random] { return random.next(); });
    if (autoRemoveOnFinish_ && emitter_.isFinished() && getParent() != nullptr) {
        // The parent may hold the last reference; the pool keeps us alive to the frame's end.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld,
                          std::uint8_t opacity) {
    // Besides skipping useless work, this keeps empty textures away from the divisions in
    // particleTransform.
    if (texture_ == nullptr || texture_->getPixelsWide() == 0 || texture_->getPixelsHigh() == 0) {
        return;
    }
    const Size textureSize = texture_->getContentSize();
    const Rect source{0, 0, textureSize.width, textureSize.height};
    const Color3B tint = getColor();
    for (const Particle& p : emitter_.particles()) {
        if (p.size <= 0.0f) {
            continue;
        }
        const Color4B color{toChannel(p.color.r, tint.r), toChannel(p.color.g, tint.g),
                            toChannel(p.color.b, tint.b), toChannel(p.color.a, opacity)};
        // The node's transform is applied last, so particles already out move along with the node.
        renderer.drawTexture(*texture_, source,
                             nodeToWorld.after(particleTransform(p, textureSize)), color);
    }
}

} // namespace engine
