/*
 * Gives goods their thousands-separated counts and their price titles in the shop's styles.
 */
#include "screens/rewards/store/ShopLettering.h"

#include "board/data/GameData.h"
#include "core/text/StringTools.h"
#include "screens/common/ScreenKit.h"

void setGoodsCount(engine::Text* label, int count)
{
    setNumberLabel(label, tarv::StringTools::toThousandPlaceString(count), CommonData::m_cTextInfoShopText);
}

void setPriceTitle(engine::Button* button, int goodId, int fontSize)
{
    // The font is touched only if setButtonTitle reports success, since button is dereferenced
    // here.
    if (setButtonTitle(button, UITools::getShopPrice(goodId), CommonData::m_cTextInfoButtonGreen, fontSize))
        button->title()->setFont(GameData::getInstance()->getNumFontName());
}
