/*
 * Passes the events of a card on to its decorations and combines their answers. Turn events go to
 * those components that are a `CardComponent`, sleeping or not, in the order of attachment; an
 * undo goes through them backwards. The tap questions are put to the components directly, and one
 * refusal is enough.
 */
#include "cards/CardSprite.h"
#include "cards/decorations/CardComponent.h"

#include <algorithm>

void CardSprite::addComponent(const std::string& name, std::unique_ptr<BaseComponent> component)
{
    m_cComponents.addComponent(name, std::move(component));
}

CardComponent* CardSprite::getComponent(std::string_view name, bool withSleeping) const
{
    // The search ends at the first component of that name. If that one sleeps, the answer is null
    // even when a later one of the same name is awake.
    auto* component = dynamic_cast<CardComponent*>(m_cComponents.getComponentByName(name));
    return component && (withSleeping || !component->getIsSleep()) ? component : nullptr;
}

bool CardSprite::getIsHavaComponent(std::string_view name, bool withSleeping) const
{
    return getComponent(name, withSleeping) != nullptr;
}

std::vector<CardComponent*> CardSprite::getAllComponents() const
{
    std::vector<CardComponent*> decorations;
    for (const auto& component : m_cComponents.getAllComponents()) {
        if (auto* decoration = dynamic_cast<CardComponent*>(component.get()))
            decorations.push_back(decoration);
    }
    return decorations;
}

void CardSprite::autoLoopHandler(float wait)
{
    for (CardComponent* component : getAllComponents())
        component->loopCompleteHandle(wait);
}

void CardSprite::reverseLoopHandler()
{
    // Last first: the changes that a value arrow and a red curtain make to the card do not commute.
    const auto components = getAllComponents();
    std::for_each(components.rbegin(), components.rend(), std::mem_fn(&CardComponent::reverseLoopCompleteHandle));
}

bool CardSprite::getIsCanToClick() const
{
    // A card without components can be tapped, since `all_of` holds for an empty list.
    return std::ranges::all_of(m_cComponents.getAllComponents(), &BaseComponent::getIsHostCanTouch);
}

bool CardSprite::getIsNextCanToClick() const
{
    return std::ranges::all_of(m_cComponents.getAllComponents(), &BaseComponent::getIsNextHostCanTouch);
}
