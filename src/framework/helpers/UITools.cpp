/*
 * Styles texts and buttons, loads and drops sheets, keeps layouts and answers touches. A sheet's
 * base name stands for a pair of files, and removal drops both the frames and the texture. Text
 * and button styling share one helper that works on the label inside the widget; a null text,
 * button or root is passed over.
 */
#include "framework/helpers/UITools.h"

#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "framework/helpers/TextInfo.h"
#include "framework/sound/PlaySound.h"

#include <map>

using namespace engine;

namespace {

void applyStyle(TextLabel& label, const TextInfo& style, int fontSize)
{
    if (fontSize > 0)
        label.setFontSize(static_cast<float>(fontSize));
    label.setTextColor(style.textColor);
    label.setColor(kWhite);
    if (style.hasShadow)
        label.setShadow(style.shadowColor, style.shadowOffset, static_cast<float>(style.shadowBlur));
    if (style.hasOutline)
        label.setOutline(style.outlineColor, static_cast<float>(style.outlineSize));
}

} // namespace

void UITools::addSpriteAndTexture(const std::string& baseName)
{
    spriteFrames().addSheet(baseName + ".plist");
}

void UITools::removeSpriteAndTexture(const std::string& baseName)
{
    spriteFrames().removeSheet(baseName + ".plist");
    textures().remove(baseName + ".pvr.ccz");
}

void UITools::setTextInfo(Text* text, const TextInfo& style, int fontSize)
{
    if (!text)
        return;
    text->setColor(kWhite);
    applyStyle(*text->renderer(), style, fontSize);
}

void UITools::setButtonInfo(Button* button, const TextInfo& style, int fontSize)
{
    if (button)
        applyStyle(*button->title(), style, fontSize);
}

void UITools::adjustmentNodeScale(Node* root)
{
    if (!root)
        return;
    root->setSize(view().visibleSize());
    root->setPosition(view().visibleOrigin());
}

Widget* UITools::createUI(const std::string& path)
{
    // The map is never freed, so no widget is released during static destruction at exit. Every
    // caller gets the same tree, with whatever changes the last one left. A path that gave null is
    // tried again on the next call.
    static auto& g_mapWidget = *new std::map<std::string, Ref<Widget>>;
    Ref<Widget>& root = g_mapWidget[path];
    if (!root)
        root = loadLayout(path);
    return root;
}

void UITools::playButtonEffect(Widget* /*sender*/, TouchPhase phase)
{
    if (phase == TouchPhase::Began)
        playEffect(Sound::ButtonPress);
}

void UITools::playButtonAnimation(Widget* sender, TouchPhase phase)
{
    if (!sender || phase == TouchPhase::Cancelled)
        return;
    playButtonEffect(sender, phase);
    // A swell still running would fight the new one over the scale; this also ends other actions
    // on the sender.
    sender->stopAllActions();
    sender->run(scaleTo(0.1f, phase == TouchPhase::Began ? 1.2f : 1.0f));
}

std::string UITools::getTimeString(float seconds)
{
    // The fraction is cut off, and hours don't wrap, so 360000 seconds gives 100:00:00.
    const auto whole = static_cast<int>(seconds);
    return tarv::StringTools::format("%.2d:%.2d:%.2d", whole / 3600, whole / 60 % 60, whole % 60);
}
