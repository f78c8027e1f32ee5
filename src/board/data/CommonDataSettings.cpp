// The only values of CommonData that depend on the build, kept apart so that changing one recompiles just this file.

#include "board/data/CommonData.h"

const bool CommonData::m_bIsUseZipPassword = TABLEWREN_LEVEL_ARCHIVE;
const char* const CommonData::m_sZipPassword = TABLEWREN_ARCHIVE_PASSWORD;
const char* const CommonData::m_sUserDataPassword = TABLEWREN_ARCHIVE_PASSWORD;

const bool CommonData::m_bIsDebug = TABLEWREN_DEBUG;
const bool CommonData::m_bIsBuildMap = TABLEWREN_DEBUG_LEVEL_TEST;
const bool CommonData::m_bIsShowInfo = TABLEWREN_DEBUG_SHOW_INFO;
const bool CommonData::m_bIsTestRewardCard = TABLEWREN_DEBUG_REWARD_CARD;
const bool CommonData::m_bIsPlayAllLevel = TABLEWREN_DEBUG_ALL_LEVELS;
const bool CommonData::m_bIsMustGetPets = TABLEWREN_DEBUG_PETS;
const bool CommonData::m_bIsTestTeacher = TABLEWREN_DEBUG_TUTORIALS;
const bool CommonData::m_bIsDestGameModeLibra = TABLEWREN_DEBUG_BALANCE_MODE;
