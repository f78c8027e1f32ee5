/*
 * Checks for the known frame once, before loading, and keeps the answer, so that the destructor
 * removes only what this object added.
 */
#include "framework/helpers/SheetLoan.h"

#include "engine/graphics/SpriteFrameCache.h"
#include "framework/helpers/UITools.h"

SheetLoan::SheetLoan(std::string baseName, std::string_view knownFrame)
    : m_baseName(std::move(baseName)), m_isLoadedHere(!engine::spriteFrames().find(knownFrame))
{
    if (m_isLoadedHere)
        UITools::addSpriteAndTexture(m_baseName);
}

SheetLoan::~SheetLoan()
{
    if (m_isLoadedHere)
        UITools::removeSpriteAndTexture(m_baseName);
}
