/*
 * Carries out the usual steps of dressing a screen: loading a layout, styling labels and titling
 * or binding buttons. Fonts, translated texts and the height correction for titles come from
 * GameData. setLabel and setNumberLabel differ only in the font they hand to showStyled, which
 * does the work for both.
 */
#include "screens/common/ScreenKit.h"

#include "board/data/GameData.h"
#include "engine/ui/LayoutReader.h"

using namespace engine;

namespace {

constexpr int kLayoutZ = 1;

Text* showStyled(Text* label, const std::string& font, const std::string& text, const TextInfo& style, int fontSize)
{
    if (!label)
        return nullptr;
    label->setFont(font);
    label->setText(text);
    UITools::setTextInfo(label, style, fontSize);
    return label;
}

} // namespace

Widget* addLayout(Node* screen, const std::string& name)
{
    Widget* root = loadLayout("ui/" + name + ".csb");
    // Added above children at z 0, and only then scaled.
    screen->addChild(root, kLayoutZ);
    UITools::adjustmentNodeScale(root);
    return root;
}

std::string localized(const std::string& key)
{
    return GameData::getInstance()->getText(key);
}

Text* setLabel(Text* label, const std::string& text, const TextInfo& style, int fontSize)
{
    return showStyled(label, GameData::getInstance()->getFontName(), text, style, fontSize);
}

Text* setNumberLabel(Text* label, const std::string& text, const TextInfo& style, int fontSize)
{
    return showStyled(label, GameData::getInstance()->getNumFontName(), text, style, fontSize);
}

Text* setCountLabel(Text* label, const std::string& text)
{
    if (!label)
        return nullptr;
    // The outline and shadow go on the label's renderer, while the text is set on the label
    // itself.
    styleAsCount(label->renderer());
    label->setText(text);
    return label;
}

void styleAsCount(TextLabel* label)
{
    if (!label)
        return;
    label->setFont(GameData::getInstance()->getNumFontName());
    label->setOutline(kBlack, 1);
    label->setShadow();
}

Button* setButtonTitle(Button* button, const std::string& text, const TextInfo& style, int fontSize)
{
    if (!button)
        return nullptr;
    const GameData* data = GameData::getInstance();
    button->title()->setFont(data->getFontName());
    // Half the button's height plus the language's correction: a button 80 high with a correction
    // of 4 has its title at y 44. The button needs its final size by now, as the height is not
    // worked out again here.
    button->title()->setY(button->size().height / 2 + static_cast<float>(data->getReviseHeight()));
    button->setTitle(text);
    UITools::setButtonInfo(button, style, fontSize);
    return button;
}

Button* bindButton(Button* button, std::function<void()> onClick)
{
    if (!button)
        return nullptr;
    button->setZoomsOnPress(true);
    // The sound hangs on the touch and the handler on the click, so the two are set separately.
    button->setOnTouch(UITools::playButtonEffect);
    button->setOnClick(std::move(onClick));
    return button;
}
