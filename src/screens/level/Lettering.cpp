/*
 * Writes prop counts and creates number labels with the helpers of ScreenKit.
 */
#include "screens/level/Lettering.h"

#include "screens/common/ScreenKit.h"

using namespace engine;

void showStock(Text* label, int count)
{
    // 3 shows as "3" at size 56; 0 or less becomes "+" at 64.
    setCountLabel(label, count > 0 ? std::to_string(count) : "+")->setFontSize(count > 0 ? 56 : 64);
}

Text* makeNumberText(const std::string& text, const TextInfo& style, int fontSize)
{
    return setNumberLabel(make<Text>(), text, style, fontSize);
}
