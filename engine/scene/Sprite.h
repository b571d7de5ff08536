#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Texture;

// An image on the stage, centred on its position, as big as the image. A missing image gives
// an empty sprite of size 0 (and a warning in the log), never a failure.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& filename);
    static Sprite* createWithTexture(Texture* texture);
    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithTexture(Texture* texture);

    // Shows another image; the content size follows it.
    void setTexture(const std::string& filename);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld,
              std::uint8_t opacity) override;

protected:
    Sprite();
    ~Sprite() override;

private:
    Texture* texture_ = nullptr;
};

} // namespace engine
