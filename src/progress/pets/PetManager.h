#pragma once

#include <array>
#include <string>

/// The pet collection: how many of each pet the player has, and the pet hidden in the level being played.
/// Ids run from 1 to 40. Each four in a row are a group that can be traded in; each eight are a tier of rarity.
class PetManager
{
public:
    static constexpr int NoPet = 0;
    static constexpr int PetCount = 40;
    static constexpr int PetsPerGroup = 4;
    static constexpr int GroupCount = PetCount / PetsPerGroup;
    static constexpr int PetsPerTier = 8;

    static PetManager* getInstance();
    /// From 1, the most common, to 5.
    static constexpr int getTier(int id) { return (id - 1) / PetsPerTier + 1; }
    /// The pet that a random number stands for.
    static int getPetOfRoll(int roll, bool isSure);

    /// Back to an empty collection.
    void init() { *this = {}; }

    /// Draws the pet of the next level. Unless the draw is sure, two in three levels have none.
    /// A player's very first draw is always pet 1.
    int getRandomPetType(bool isSure);
    int getNowPetID() const { return m_nNowPetID; }
    /// Adds the drawn pet, if any, to the collection.
    void petCollected();
    /// Lets the pet of a level that was not won go.
    void releasePet() { m_nNowPetID = NoPet; }
    /// 0 for an id that is no pet.
    int getPetCounts(int id) const;

    /// Groups count from 1.
    bool isGroupFull(int group) const;
    /// Uses up one of each pet of a full group; false for any other.
    bool claimRewardOfGroup(int group);

    /// The first-draw flag and the counts, between commas.
    std::string getJsonData() const;
    void initWithJson(const std::string& text);
    /// Reads the keys in which versions before the save document kept the collection.
    void initOldData();

private:
    static inline PetManager* g_pPetManager = nullptr;

    bool m_bIsFirstDraw = true;
    int m_nNowPetID = NoPet;
    std::array<int, PetCount> m_arrayCounts{};
};
