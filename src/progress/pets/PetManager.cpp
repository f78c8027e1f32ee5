/*
 * Draws a hidden pet for a level by weighted chance and keeps the counts of those collected.
 * getRandomPetType sets the pending pet, which petCollected adds to the counts or releasePet
 * drops; full groups are then traded in through claimRewardOfGroup. The text form holds the
 * first-draw flag and the counts, but not the pending pet.
 */
#include "progress/pets/PetManager.h"

#include "core/text/StringTools.h"
#include "core/time/TimeTools.h"
#include "engine/store/KeyValueStore.h"
#include "progress/save/JsonFields.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

using namespace engine;
using tarv::StringTools;

namespace {

constexpr int kFirstPet = 1;
constexpr std::array kTierWeights = {10, 4, 3, 2, 1};
// The weights add up to 20, which times 8 pets a tier makes 160.
constexpr int kTotalWeight = std::accumulate(kTierWeights.begin(), kTierWeights.end(), 0) * PetManager::PetsPerTier;
constexpr int kLevelsPerPet = 3;

constexpr const char* kOldFirstDrawKey = "petbgdfgdfghdfg";
constexpr const char* kOldCountKeyPrefix = "petadgdfhfghj";

bool isPet(int id)
{
    return id >= kFirstPet && id <= PetManager::PetCount;
}

// Group 3 starts at index 8, which is pet 9.
int firstIndexOf(int group)
{
    return (group - 1) * PetManager::PetsPerGroup;
}

} // namespace

PetManager* PetManager::getInstance()
{
    if (!g_pPetManager) {
        // Unseeded, every run would find the same pets in the same order.
        std::srand(static_cast<unsigned>(tarv::TimeTools::getTimestamp()));
        g_pPetManager = new PetManager();
    }
    return g_pPetManager;
}

int PetManager::getPetOfRoll(int roll, bool isSure)
{
    // A sure draw is reduced to 0..159, where the weights cover every value. Otherwise the range
    // is 0..479, and a rest of 160 or more ends as NoPet. A rest of 85 loses 80 to the first tier,
    // then 4 to pet 9, and the 4 of pet 10 take it below 0, so pet 10 is drawn.
    int rest = roll % (isSure ? kTotalWeight : kTotalWeight * kLevelsPerPet);
    for (int id = kFirstPet; id <= PetCount; ++id) {
        rest -= kTierWeights[getTier(id) - 1];
        if (rest < 0)
            return id;
    }
    return NoPet;
}

int PetManager::getRandomPetType(bool isSure)
{
    const int roll = std::rand();
    m_nNowPetID = m_bIsFirstDraw ? kFirstPet : getPetOfRoll(roll, isSure);
    m_bIsFirstDraw = false;
    return m_nNowPetID;
}

void PetManager::petCollected()
{
    if (isPet(m_nNowPetID))
        m_arrayCounts[m_nNowPetID - 1] = std::max(getPetCounts(m_nNowPetID), 0) + 1;
    // Clearing the pending pet makes a second call add nothing.
    m_nNowPetID = NoPet;
}

int PetManager::getPetCounts(int id) const
{
    return isPet(id) ? m_arrayCounts[id - 1] : 0;
}

bool PetManager::isGroupFull(int group) const
{
    if (group < 1 || group > GroupCount)
        return false;
    const auto first = m_arrayCounts.begin() + firstIndexOf(group);
    return std::all_of(first, first + PetsPerGroup, [](int count) { return count > 0; });
}

bool PetManager::claimRewardOfGroup(int group)
{
    // This check also rejects groups out of range and keeps the counts from falling below 0.
    if (!isGroupFull(group))
        return false;
    std::for_each_n(m_arrayCounts.begin() + firstIndexOf(group), PetsPerGroup, [](int& count) { --count; });
    return true;
}

std::string PetManager::getJsonData() const
{
    std::string text = m_bIsFirstDraw ? "1" : "0";
    for (const int count : m_arrayCounts)
        text += ',' + StringTools::toString(count);
    return text;
}

void PetManager::initWithJson(const std::string& text)
{
    const auto numbers = StringTools::splitToIntArray(text, ",");
    if (numbers.empty())
        return;
    m_bIsFirstDraw = numbers.front() != 0;
    // A shorter list leaves the remaining counts as they were; surplus numbers are ignored.
    std::copy_n(numbers.begin() + 1, std::min(numbers.size() - 1, m_arrayCounts.size()), m_arrayCounts.begin());
    std::ranges::transform(m_arrayCounts, m_arrayCounts.begin(), JsonFields::withRoomToCount);
}

void PetManager::initOldData()
{
    const KeyValueStore& store = KeyValueStore::shared();
    m_bIsFirstDraw = store.getBool(kOldFirstDrawKey, true);
    // The old keys count from 0, so pet 1 is under suffix 0.
    for (int index = 0; index < PetCount; ++index)
        m_arrayCounts[index] = store.getInt(kOldCountKeyPrefix + StringTools::toString(index));
}
