/*
 * Springs dialogs open from a tenth of their size, shrinks them away again, and enlarges the node
 * behind them meanwhile. Opening stores the background in the dialog, and closing reads it from
 * there. m_mapBackgrounds keeps the resting place of a background and a count of its dialogs, so
 * only the first opening and the last closing move it.
 */
#include "engine/actions/Actions.h"
#include "framework/screen/UIDialog.h"
#include "framework/screen/UIScene.h"
#include "framework/tools/Tools.h"

using namespace engine;

namespace tarv {
namespace {

constexpr float kShrunkScale = 0.1f;
constexpr float kSpringPeriod = 0.8f;
constexpr float kSettleTime = 0.2f;
constexpr float kBackgroundZoom = 2;

void replaceAnimation(Node* node, float wait, Action* animation)
{
    // The old animation stops even while the new one still waits, or both would pull at the same
    // position and scale.
    node->stopActions(UIScene::kDialogActionTag);
    node->run(sequence(delay(wait), animation), UIScene::kDialogActionTag);
}

Action* springOpen(float duration)
{
    return together(show(), easeElasticOut(moveTo(duration, {0, 0}), kSpringPeriod),
                    easeElasticOut(scaleTo(duration, 1), kSpringPeriod), fadeIn(duration));
}

Action* shrinkAway(const Node* dialog, float duration)
{
    const Vec2 end = Tools::getScaleNodePoint(dialog, kShrunkScale, kCenter);
    return sequence(together(moveTo(duration, end), scaleTo(duration, kShrunkScale), fadeOut(duration)), hide());
}

} // namespace

void UIScene::playShowDialogAnimation(UIDialog* dialog, Node* background, float duration, float delay)
{
    if (!dialog)
        return;
    Tools::adjustmentNodeScale(dialog, kShrunkScale, kCenter);
    dialog->setVisible(false);
    dialog->setOpacity(0);
    // Closing early stops this sequence before it sets the flag. With duration 0.5 and delay 0.1
    // the flag is set at 0.1 + 0.5 + 0.2 = 0.8. The parameter hides the function delay, hence the
    // qualified call.
    replaceAnimation(dialog, delay, sequence(springOpen(duration), engine::delay(kSettleTime), call([dialog] {
                                                 dialog->setIsInitComplete(true);
                                             })));
    if (background) {
        dialog->setDialogPlayInAnimatinoLayers(background);
        zoomBackground(background, duration, delay);
    }
}

void UIScene::playCloseDialogAnimation(UIDialog* dialog, float duration, float delay)
{
    if (!dialog)
        return;
    // The background waits for half of the closing so that both finish together: with duration 0.4
    // and delay 0.1 it moves from 0.3 to 0.5, the dialog from 0.1 to 0.5.
    releaseBackground(dialog, duration / 2, duration / 2 + delay);
    replaceAnimation(dialog, delay, shrinkAway(dialog, duration));
}

// The record outlasts its dialogs, so that one opening while the node is still on its way back finds its true place.
void UIScene::zoomBackground(Node* background, float duration, float delay)
{
    const DialogMainInfo present{background, background->scaleX(), background->scaleY(), 0, background->position()};
    // An existing record wins over the values just read, which may be those of an enlarged node.
    DialogMainInfo& record = m_mapBackgrounds.try_emplace(background, present).first->second;
    if (++record.count > 1)
        return;
    const float scaleX = kBackgroundZoom * record.scaleX;
    const float scaleY = kBackgroundZoom * record.scaleY;
    const Vec2 position = Tools::getScaleNodePoint(background, scaleX, scaleY, kCenter);
    replaceAnimation(background, delay, together(moveTo(duration, position), scaleTo(duration, scaleX, scaleY)));
}

void UIScene::releaseBackground(UIDialog* dialog, float duration, float delay)
{
    const auto found = m_mapBackgrounds.find(dialog->getDialogPlayInAnimatinoLayers());
    // Once the link is cleared, closing the same dialog again cannot lower the count a second
    // time.
    dialog->setDialogPlayInAnimatinoLayers(nullptr);
    if (found == m_mapBackgrounds.end())
        return;
    DialogMainInfo& record = found->second;
    if (record.count > 0 && --record.count == 0)
        replaceAnimation(record.node, delay,
                         together(moveTo(duration, record.position), scaleTo(duration, record.scaleX, record.scaleY)));
}

} // namespace tarv
