#pragma once

#include "engine/base/Color.h"
#include "engine/base/Matrix.h"
#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class ProgramState;
class Renderer;

/// One element of the scene graph: a rectangle with a place in its parent, children, and actions that change it.
/// A child's origin is its parent's lower left corner; y is up and rotation is clockwise, in degrees.
class Node : public Object
{
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // What the game knows a node by

    const std::string& name() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    double userNumber() const { return m_userNumber; }
    void setUserNumber(double number) { m_userNumber = number; }
    const std::string& userText() const { return m_userText; }
    void setUserText(std::string_view text) { m_userText = text; }

    // The tree (NodeTree.cpp)

    Node* parent() const { return m_parent; }
    /// In drawing order. A copy, so that a loop over it may add, remove and reorder children.
    std::vector<Node*> children() const { return {m_children.begin(), m_children.end()}; }
    std::size_t childCount() const { return m_children.size(); }
    Node* childByName(std::string_view name) const;
    Node* childByTag(int tag) const;
    /// The first node of that name in this subtree, depth first, this node included.
    Node* find(std::string_view name);

    /// Null is ignored. A node that has another parent leaves it, keeping its actions.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    /// Removes and cleans up. The child lives to the end of the frame, so a node may remove itself.
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();
    /// Leaves the parent without clean-up: actions and schedules go on when the node is on stage again.
    void detachFromParent();

    /// Inner parts, such as a button's title: drawn before the children, always sharing this node's colour and
    /// opacity, and not found by lookups.
    std::vector<Node*> parts() const { return {m_parts.begin(), m_parts.end()}; }
    void addPart(Node* part, int z = 0);

    /// Siblings are ordered by z, then by arrival; those below 0 are drawn before their parent.
    int z() const { return m_z; }
    void setZ(int z);
    /// Overrides the tree's order for drawing this one node.
    float globalZ() const { return m_globalZ; }
    virtual void setGlobalZ(float z) { m_globalZ = z; }

    // Place and shape (NodeGeometry.cpp)

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    float x() const { return m_position.x; }
    float y() const { return m_position.y; }
    void setX(float x) { setPosition({x, m_position.y}); }
    void setY(float y) { setPosition({m_position.x, y}); }

    Size size() const { return m_size; }
    virtual void setSize(Size size);
    /// The point, as fractions of the size, that the position places and that the node scales and turns about.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor);
    /// Switched off, the position places the lower left corner instead, as for layers.
    bool isPlacedByAnchor() const { return m_placedByAnchor; }
    void setPlacedByAnchor(bool placedByAnchor);

    float scale() const { return m_scale.x; }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, m_scale.y); }
    void setScaleY(float y) { setScale(m_scale.x, y); }

    float rotation() const { return m_rotation; }
    void setRotation(float degrees);
    /// Turns about the node's own horizontal and vertical axis, seen without perspective.
    float rotationX() const { return m_rotationX; }
    float rotationY() const { return m_rotationY; }
    void setRotationX(float degrees);
    void setRotationY(float degrees);
    Vec2 skew() const { return m_skew; }
    void setSkew(Vec2 degrees);

    /// From this node's space to its parent's, and to the space of the tree's root.
    Matrix localTransform() const;
    const Matrix& worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    /// The upright box around the node in its parent's space, and in the world.
    Rect boundingBox() const { return localTransform().apply(Rect{{}, m_size}); }
    Rect worldBoundingBox() const { return worldTransform().apply(Rect{{}, m_size}); }

    // Appearance

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;
    int opacity() const { return m_color.a; }
    void setOpacity(int opacity);
    /// The tint. Its alpha is always 255: opacity is set apart from it.
    Color color() const { return m_color.withAlpha(255); }
    void setColor(Color color) { m_color = color.withAlpha(m_color.a); }
    /// Whether the children's opacity, or colour, is multiplied by this node's.
    bool cascadesOpacity() const { return m_cascadesOpacity; }
    void setCascadesOpacity(bool cascades) { m_cascadesOpacity = cascades; }
    bool cascadesColor() const { return m_cascadesColor; }
    void setCascadesColor(bool cascades) { m_cascadesColor = cascades; }
    /// Tint and opacity as they are drawn, with what the ancestors hand down.
    Color displayedColor() const;
    /// What this node's picture is drawn with; null is the standard program. Untextured nodes ignore it.
    ProgramState* programState() const;
    void setProgramState(ProgramState* state);

    /// Draws this subtree if it is visible.
    virtual void visit(Renderer& renderer);
    /// For a node whose subtree keeps within `margin` of its own rectangle: when that lies wholly outside what is
    /// recorded, the subtree is passed over, which spares the traversal of what a long map has off screen. Frames that
    /// are not recorded still traverse it.
    void setCullMargin(float margin) { m_cullMargin = margin; }

    // Life on stage

    bool isOnStage() const { return m_onStage; }
    /// Actions and schedules wait while a node is off stage or paused.
    bool isActive() const { return m_onStage && !m_paused; }
    /// Sets the flag on the whole subtree.
    void setPaused(bool paused);

    /// Runs when the node and its children have entered the stage.
    void setOnEnter(std::function<void()> callback) { m_onEnter = std::move(callback); }
    void setOnExit(std::function<void()> callback) { m_onExit = std::move(callback); }
    /// Runs when the node has been taken from its parent.
    void setOnRemoved(std::function<void()> callback) { m_onRemoved = std::move(callback); }

    virtual void enterStage();
    virtual void leaveStage();
    /// Stops the actions and schedules of the whole subtree.
    virtual void cleanUp();

    // Actions and schedules (NodeActivity.cpp)

    /// Starts an action and returns it. Null is ignored.
    Action* run(Action* action);
    Action* run(Action* action, int tag);
    void stopAction(Action* action);
    void stopActions(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    std::size_t actionCount() const { return m_actions.size(); }

    /// Calls back every frame, or every `interval` seconds, with the time passed. A key in use gets the new callback.
    void schedule(std::string_view key, std::function<void(float)> callback, float interval = 0);
    void unschedule(std::string_view key);
    /// Has `update` called every frame; lower priorities come first.
    void scheduleUpdate(int priority = 0);
    virtual void update(float /*elapsed*/) {}

protected:
    /// Draws the node itself, between the children below z 0 and the rest.
    virtual void draw(Renderer& /*renderer*/) {}
    /// Tells a container that an ordinary child came or went.
    virtual void childrenChanged() {}

private:
    using NodeList = std::vector<Ref<Node>>;

    NodeList& siblings() const { return m_isPart ? m_parent->m_parts : m_parent->m_children; }
    void adopt(Node* node, int z, bool asPart);
    void insertAmongSiblings();
    void leaveParent(bool withCleanUp);
    NodeList partsAndChildren() const;
    void moved();

    std::string m_name;
    std::string m_userText;
    double m_userNumber = 0;
    int m_tag = kNoTag;

    Node* m_parent = nullptr;
    NodeList m_children;
    NodeList m_parts;
    bool m_isPart = false;
    int m_z = 0;
    float m_globalZ = 0;

    Vec2 m_position;
    Size m_size;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Vec2 m_skew;
    float m_rotation = 0;
    float m_rotationX = 0;
    float m_rotationY = 0;
    bool m_placedByAnchor = true;
    mutable bool m_worldTransformIsStale = true;
    mutable Matrix m_worldTransform;

    Color m_color;
    Ref<ProgramState> m_programState;
    /// Its rectangle and the margin around it.
    Rect reach() const;

    bool m_visible = true;
    /// Negative: never passed over.
    float m_cullMargin = -1;
    bool m_cascadesOpacity = false;
    bool m_cascadesColor = false;

    bool m_onStage = false;
    bool m_paused = false;
    std::function<void()> m_onEnter;
    std::function<void()> m_onExit;
    std::function<void()> m_onRemoved;
    std::vector<Ref<Action>> m_actions;
};

} // namespace engine
