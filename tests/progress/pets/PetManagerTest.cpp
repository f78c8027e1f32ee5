/*
 * Checks how PetManager turns rolls into pets and keeps their counts in a comma-separated text.
 * Entry 0 of that text is no pet; the counts of pets 1 to 40 follow it.
 */
#include "progress/pets/PetManager.h"

#include <gmock/gmock.h>

TEST(PetManager, RarerTiersTakeFewerRolls)
{
    // Each tier has eight pets, which take 10, 4, 3, 2 and 1 rolls each, and so end at roll 159.
    // Rolls start over at 480, so 490 acts as roll 10 and gives pet 2.
    const std::pair<int, int> cases[] = {{0, 1},    {79, 8},   {80, 9},   {111, 16}, {112, 17}, {135, 24}, {136, 25},
                                         {151, 32}, {152, 33}, {159, 40}, {160, 0},  {479, 0},  {490, 2}};
    for (const auto& [roll, pet] : cases)
        EXPECT_EQ(PetManager::getPetOfRoll(roll, false), pet) << roll;
    EXPECT_EQ(PetManager::getPetOfRoll(160, true), 1);
    EXPECT_EQ(PetManager::getPetOfRoll(479, true), 40);
}

TEST(PetManager, TheFirstDrawIsPetOneAndIsCollectedOnce)
{
    PetManager pets;
    pets.initWithJson("1,-4");
    EXPECT_EQ(pets.getRandomPetType(false), 1);
    pets.petCollected();
    pets.petCollected();
    EXPECT_THAT(pets.getJsonData(), testing::StartsWith("0,1,0,"));
}

TEST(PetManager, OnlyAFullGroupIsTradedIn)
{
    PetManager pets;
    // Group 1 lacks pet 4. Group 2 is pets 5 to 8, and trading it in takes one of each, which
    // leaves only the spare pet 5.
    pets.initWithJson("0,1,1,1,0,2,1,1,1");
    for (const int group : {0, 1, 11})
        EXPECT_FALSE(pets.claimRewardOfGroup(group)) << group;
    EXPECT_TRUE(pets.claimRewardOfGroup(2));
    EXPECT_FALSE(pets.claimRewardOfGroup(2));
    EXPECT_THAT(pets.getJsonData(), testing::StartsWith("0,1,1,1,0,1,0,0,0,"));
}

TEST(PetManager, ATextOfAnotherLengthSetsWhatItHas)
{
    PetManager pets;
    std::string tooLong = "0";
    for (int id = 1; id <= 60; ++id)
        tooLong += "," + std::to_string(id);
    // The short text changes pet 1 alone, and the empty one changes nothing.
    for (const std::string& text : {tooLong, std::string("0,7"), std::string()})
        pets.initWithJson(text);
    EXPECT_EQ(pets.getPetCounts(1), 7);
    EXPECT_EQ(pets.getPetCounts(40), 40);
    EXPECT_EQ(pets.getPetCounts(41), 0);
}
