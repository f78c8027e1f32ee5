#pragma once

class CardSprite;

/// What "Msg_CardLightning" points to. It lives only as long as the post.
struct CardMessageData
{
    /// Seconds before the strike is to be seen.
    float m_fDelay = 0;
    /// 1 for a counter's first strike, 2 for every later one.
    int m_nLevel = 1;
    CardSprite* m_pCard = nullptr;
};
