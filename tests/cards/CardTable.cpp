/*
 * Gives card tests a layer to lay cards on and two ways to ask what can be seen on them. SetUp
 * makes the layer that lay adds to, so it has to run first. shows and textsOn both walk a subtree
 * through forEachVisible, which makes hidden nodes count as absent.
 */
#include "cards/CardTable.h"

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "framework/helpers/UITools.h"

using namespace engine;

namespace {

// A hidden node ends the walk for its whole subtree, so a visible label under a hidden picture is
// not reported. Ancestors of the starting node are not looked at.
void forEachVisible(const Node& node, const std::function<void(const Node&)>& look)
{
    if (!node.isVisible())
        return;
    look(node);
    for (const auto& members : {node.parts(), node.children()}) {
        for (const Node* member : members)
            forEachVisible(*member, look);
    }
}

} // namespace

void CardTable::SetUp()
{
    startEmpty();
    layer = make<Node>();
    front()->addChild(layer);
    for (const char* sheet : {"card", "bomb", "card_arrow", "arrow_long", "butterfly", "cloud", "lucky", "tornado",
                              "cloud_value", "curtain", "light"})
        UITools::addSpriteAndTexture(std::string("ui/card/") + sheet);
}

CardSprite& CardTable::lay(CardType type, const std::string& title)
{
    CardSprite* card = CardSprite::create(type, title);
    if (!card)
        throw std::invalid_argument("No card is made from the title " + title);
    layer->addChild(card);
    return *card;
}

CardSprite& CardTable::layDecorated(const std::string& title, const std::string& codes, const std::string& parameters)
{
    CardSprite& card = lay(CardType::Ordinary, title);
    card.initExterValues(codes, parameters);
    card.hideBackSprite(0);
    return card;
}

bool CardTable::shows(const Node& node, const std::string& frame)
{
    // Frames are compared by address, so the name is looked up once, before the walk.
    const SpriteFrame* wanted = spriteFrames().frame(frame);
    bool found = false;
    forEachVisible(node, [&](const Node& member) {
        const auto* sprite = dynamic_cast<const Sprite*>(&member);
        found = found || (sprite && sprite->frame() == wanted);
    });
    return found;
}

CardTable::Names CardTable::textsOn(const Node& node)
{
    Names texts;
    forEachVisible(node, [&](const Node& member) {
        if (const auto* label = dynamic_cast<const Label*>(&member))
            texts.push_back(label->text());
    });
    return texts;
}
