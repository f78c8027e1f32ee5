#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace tarv {

/// Opposite directions are two apart.
enum class KEY_DIR
{
    Up,
    Right,
    Down,
    Left,
};

/// Links a node to its neighbours, for moving a selection with the direction keys. It is an unseen inner part of that
/// node, which owns it.
class KeyControlItem : public engine::Node
{
public:
    using OkCallback = std::function<void(engine::Node*)>;

    static KeyControlItem* create(engine::Node* node = nullptr);

    KeyControlItem();
    /// Its neighbours lose their links back.
    ~KeyControlItem() override;

    void setBindNode(engine::Node* node);
    engine::Node* getBindNode() const { return parent(); }

    void setKeyControlItem(KEY_DIR direction, KeyControlItem* item) { m_neighbours[index(direction)] = item; }
    KeyControlItem* getKeyControlItem(KEY_DIR direction) const { return m_neighbours[index(direction)]; }

    void setKeyOkCallFunc(OkCallback callback) { m_okCallback = std::move(callback); }
    /// Calls back with the node, if there are both.
    void click();

private:
    static std::size_t index(KEY_DIR direction) { return static_cast<std::size_t>(direction); }

    std::array<KeyControlItem*, 4> m_neighbours{};
    OkCallback m_okCallback;
};

} // namespace tarv
