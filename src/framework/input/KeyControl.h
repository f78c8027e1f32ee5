#pragma once

#include <map>

namespace engine {
class Node;
}

namespace tarv {

class KeyDelegate;

/// Who reacts to keys for which node, when a selection is moved with the direction keys.
class KeyControl
{
public:
    void addKeyDelegate(const engine::Node* node, KeyDelegate* delegate) { m_mapDelegates[node] = delegate; }
    void removeKeyDelegate(const engine::Node* node) { m_mapDelegates.erase(node); }

    KeyDelegate* getKeyDelegate(const engine::Node* node) const
    {
        const auto found = m_mapDelegates.find(node);
        return found == m_mapDelegates.end() ? nullptr : found->second;
    }

private:
    std::map<const engine::Node*, KeyDelegate*> m_mapDelegates;
};

} // namespace tarv
