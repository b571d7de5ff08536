#pragma once

#include "engine/base/Ref.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class PhysicsBody;
class Renderer;
class Scene;
class Touch;

// The element of the scene graph. A parent owns its children (one reference each); factories
// hand out autoreleased nodes, so a node nobody adds dies at the end of the frame.
//
// Geometry: the transform to the parent's space translates to the position, rotates
// (degrees, clockwise), skews and scales about the anchor point, given as fractions of the
// content size. A node that ignores its anchor for positioning (layers, scenes) has its
// bottom-left corner at its position but still turns and scales about its anchor.
//
// Order: children draw by z-order, equal z-orders in the order they were added; a child
// with a negative z-order draws below its parent. A global z-order takes a node out of that
// order into the scene's (see setGlobalZOrder).
class Node : public Ref {
public:
    static Node* create();
    virtual bool init();

    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }

    void setRotation(float degreesClockwise);
    float getRotation() const { return rotation_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    // The x scale, as a single scale reads when both axes are equal.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setSkewX(float degrees) {
        skewX_ = degrees;
        transformDirty_ = true;
    }
    void setSkewY(float degrees) {
        skewY_ = degrees;
        transformDirty_ = true;
    }
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    void setAnchorPoint(Vec2 anchor) {
        anchor_ = anchor;
        transformDirty_ = true;
    }
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(Size size) {
        contentSize_ = size;
        transformDirty_ = true;
    }
    Size getContentSize() const { return contentSize_; }
    void setIgnoreAnchorPointForPosition(bool ignore) {
        ignoreAnchorForPosition_ = ignore;
        transformDirty_ = true;
    }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setLocalZOrder(int zOrder);
    int getLocalZOrder() const { return zOrder_; }
    // Order across the whole scene: a node whose global z-order is not 0 is drawn, with its
    // children, apart from its siblings: below 0 before the rest of the scene, above 0 after
    // it, lower values first and equal ones in the order the tree gives.
    void setGlobalZOrder(int zOrder) { globalZOrder_ = zOrder; }
    int getGlobalZOrder() const { return globalZOrder_; }

    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // With clean-up the child's actions and callbacks stop for good (and its children's).
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    // In drawing order.
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getParent() const { return parent_; }
    // The scene at the root of this node's tree, if it hangs in one.
    Scene* getScene() const;

    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    std::size_t getNumberOfRunningActions() const;

    // Calls `update(dt)` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // Every frame until unscheduled.
    void schedule(std::function<void(float)> callback, const std::string& key);
    // Once, `delay` seconds from now; asking again while it is pending restarts the delay.
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Stops and restarts this node's own actions, scheduled callbacks and listeners; the
    // children keep running.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // Entering and leaving the running stage; overrides call the base first.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions and callbacks of this node and its children.
    virtual void cleanup();

    // The axis-aligned box of the transformed content rectangle, in the parent's space.
    Rect getBoundingBox() const;
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // A touch in the node's space.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // The node keeps the body in step with itself (see Scene for the per-frame exchange).
    void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* getPhysicsBody() const { return physicsBody_; }

    // Draws this node alone; children are drawn by `visit`.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity);
    // Draws this node and its visible children in order.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld,
                       std::uint8_t parentOpacity);

protected:
    Node();
    ~Node() override;

    // The set-up layers and scenes share: the design size, placed by the bottom-left corner,
    // turning and scaling about the centre.
    bool initFullScreen();

private:
    friend class Scene;

    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);
    bool isEffectivelyPaused() const { return paused_ || !running_; }
    void pauseOwnTargets();
    void resumeOwnTargets();
    void attachBodyToWorld();
    void detachBodyFromWorld();
    void pushPositionToBody();
    // Before a step: the body takes this node's scene position, rotation and scale.
    void placeBody();
    // After a step: the node takes its body's position, without sending it back.
    void followBody();

    Vec2 position_;
    float rotation_ = 0.0f;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float skewX_ = 0.0f;
    float skewY_ = 0.0f;
    Vec2 anchor_;
    Size contentSize_;
    bool ignoreAnchorForPosition_ = false;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_ = colors::white;
    int tag_ = -1;
    int zOrder_ = 0;
    int globalZOrder_ = 0;
    std::uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool running_ = false;
    bool paused_ = false;
    PhysicsBody* physicsBody_ = nullptr;
    // Frames redraw and re-place far more nodes than move, so the local transform is kept.
    mutable AffineTransform localTransform_;
    mutable bool transformDirty_ = true;
    // The scene position this node last gave its body.
    Vec2 bodyPlacedAt_;
};

} // namespace engine
