/*
 * Defines the achievement ids as compile-time constants, together with the path of the asset that
 * holds their records and an array that fixes their order. AchievementAsset::CheckContent walks
 * the array and demands a record for each id, and AchievementManager finds records by the same
 * strings. GetIndex turns an id into its place in the array. A new id therefore needs three
 * things: a constant, an entry in the array and a record in the asset. A constant left out of the
 * array would escape the check and have no index.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// The achievement ids. Save slots hold them, so their spellings stay as they are, the stray tab included.
namespace Ruvek::AchievementsConstants {

// AchievementManager loads the records from here, through its ACHIEVEMENT_PATH.
inline constexpr std::string_view AssetPath = "Achievements/Achievements";

// Ids are matched character for character, case included, both in GetIndex and in the search for a
// record. This group takes indices 0 to 4 in the array.
inline constexpr std::string_view FORESTFINISHED = "com.tarnwellbrae.ruvek2.forestfinished";
inline constexpr std::string_view FORESTBONES = "com.tarnwellbrae.ruvek2.forestbones";
inline constexpr std::string_view FORESTBULBS = "com.tarnwellbrae.ruvek2.forestbulbs";
inline constexpr std::string_view FORESTCLEARED = "com.tarnwellbrae.ruvek2.forestcleared";
inline constexpr std::string_view FORESTTORCHES = "com.tarnwellbrae.ruvek2.foresttorches";
// The same five endings as the forest group, at indices 5 to 9.
inline constexpr std::string_view FAIRYTALEFINISHED = "com.tarnwellbrae.ruvek2.fairytalefinished";
inline constexpr std::string_view FAIRYTALEBONES = "com.tarnwellbrae.ruvek2.fairytalebones";
inline constexpr std::string_view FAIRYTALEBULBS = "com.tarnwellbrae.ruvek2.fairytalebulbs";
inline constexpr std::string_view FAIRYTALECLEARED = "com.tarnwellbrae.ruvek2.fairytalecleared";
inline constexpr std::string_view FAIRYTALETORCHES = "com.tarnwellbrae.ruvek2.fairytaletorches";
// This group has no torches id, so it takes four places, 10 to 13. Code that builds an id from a
// level and an ending cannot count on every pair.
inline constexpr std::string_view ELECTRICITYFINISHED = "com.tarnwellbrae.ruvek2.electricityfinished";
inline constexpr std::string_view ELECTRICITYBONES = "com.tarnwellbrae.ruvek2.electricitybones";
inline constexpr std::string_view ELECTRICITYBULBS = "com.tarnwellbrae.ruvek2.electricitybulbs";
inline constexpr std::string_view ELECTRICITYCLEARED = "com.tarnwellbrae.ruvek2.electricitycleared";
// Four ids again, at indices 14 to 17.
inline constexpr std::string_view OCEANFINISHED = "com.tarnwellbrae.ruvek2.oceanfinished";
inline constexpr std::string_view OCEANBONES = "com.tarnwellbrae.ruvek2.oceanbones";
inline constexpr std::string_view OCEANBULBS = "com.tarnwellbrae.ruvek2.oceanbulbs";
inline constexpr std::string_view OCEANCLEARED = "com.tarnwellbrae.ruvek2.oceancleared";
// Five ids, torches included, at indices 18 to 22.
inline constexpr std::string_view CASTLEFINISHED = "com.tarnwellbrae.ruvek2.castlefinished";
inline constexpr std::string_view CASTLEBONES = "com.tarnwellbrae.ruvek2.castlebones";
inline constexpr std::string_view CASTLEBULBS = "com.tarnwellbrae.ruvek2.castlebulbs";
inline constexpr std::string_view CASTLECLEARED = "com.tarnwellbrae.ruvek2.castlecleared";
inline constexpr std::string_view CASTLETORCHES = "com.tarnwellbrae.ruvek2.castletorches";
// Only the finished and cleared endings exist for this group.
inline constexpr std::string_view FIRSTFIVEFINISHED = "com.tarnwellbrae.ruvek2.firstfivefinished";
inline constexpr std::string_view FIRSTFIVECLEARED = "com.tarnwellbrae.ruvek2.firstfivecleared";
inline constexpr std::string_view FASHIONGURU = "com.tarnwellbrae.ruvek2.fashionguru";
inline constexpr std::string_view CAVEEXPLORER = "com.tarnwellbrae.ruvek2.caveexplorer";
// Reported by two operations of AchievementTrigger, UnlockBoatExplorer and Trigger.
inline constexpr std::string_view BOATEXPLORER = "com.tarnwellbrae.ruvek2.boatexplorer";
inline constexpr std::string_view HUMANRIDER = "com.tarnwellbrae.ruvek2.humanrider";
inline constexpr std::string_view CLOUDRIDER = "com.tarnwellbrae.ruvek2.cloudrider";
// The constant and its id put the words in a different order, as does the next one, so an id
// cannot be derived from a constant's name.
inline constexpr std::string_view MASTERCLOUDRIDER = "com.tarnwellbrae.ruvek2.cloudridermaster";
// The tab at the end is part of the id. The record's ID must contain it too: without it
// CheckContent throws, and GetIndex returns -1 for the text without the tab.
inline constexpr std::string_view EXPERTCLOUDRIDER = "com.tarnwellbrae.ruvek2.cloudriderexpert\t";
// These five follow another order than the level groups above: ocean and electricity come before
// fairytale here. An offset within one group therefore does not carry over to the other.
inline constexpr std::string_view EASTEREGGFOREST = "com.tarnwellbrae.ruvek2.eastereggforest";
inline constexpr std::string_view EASTEREGGOCEAN = "com.tarnwellbrae.ruvek2.eastereggocean";
inline constexpr std::string_view EASTEREGGELECTRICITY = "com.tarnwellbrae.ruvek2.eastereggelectricity";
inline constexpr std::string_view EASTEREGGFAIRYTALE = "com.tarnwellbrae.ruvek2.eastereggfairytale";
inline constexpr std::string_view EASTEREGGCASTLE = "com.tarnwellbrae.ruvek2.eastereggcastle";
inline constexpr std::string_view ALLEASTEREGGS = "com.tarnwellbrae.ruvek2.alleastereggs";
// This id has a single s where the constant's name and the next id have two. Both are plain
// strings to the lookups, so making them alike would cut off records and slots that hold the
// present spelling.
inline constexpr std::string_view RESSURECTED = "com.tarnwellbrae.ruvek2.resurected";
inline constexpr std::string_view RESSURECTIONROUTINE = "com.tarnwellbrae.ruvek2.ressurectionroutine";
inline constexpr std::string_view REVENANT = "com.tarnwellbrae.ruvek2.revenant";
// Earned by count: AchievementTrigger::AddVinylSwitch reports it once the stored number reaches
// its threshold.
inline constexpr std::string_view DJRUVEK = "com.tarnwellbrae.ruvek2.djruvek";
inline constexpr std::string_view TRUTHPREVAILS = "com.tarnwellbrae.ruvek2.truthprevails";
inline constexpr std::string_view AMPHIBIOUSPRINCESS = "com.tarnwellbrae.ruvek2.amphibiousprincess";
inline constexpr std::string_view GHOSTBUSTER = "com.tarnwellbrae.ruvek2.ghostbuster";
inline constexpr std::string_view MATHHATER = "com.tarnwellbrae.ruvek2.mathhater";
// Also earned by count, through AchievementTrigger::AddFeededCoconut.
inline constexpr std::string_view FISHFEEDER = "com.tarnwellbrae.ruvek2.fishfeeder";
// AchievementTrigger reports it only if the body on its node is kinematic at that moment.
inline constexpr std::string_view COCONUTSTANDEE = "com.tarnwellbrae.ruvek2.coconutstandee";
inline constexpr std::string_view SWING360 = "com.tarnwellbrae.ruvek2.swing360";
inline constexpr std::string_view CHALLENGE = "com.tarnwellbrae.ruvek2.challenge";
// This group has no finished id. It comes after the single achievements, at indices 50 to 52, and
// not beside the other level groups.
inline constexpr std::string_view FACTORYBONES = "com.tarnwellbrae.ruvek2.factorybones";
inline constexpr std::string_view FACTORYBULBS = "com.tarnwellbrae.ruvek2.factorybulbs";
inline constexpr std::string_view FACTORYCLEARED = "com.tarnwellbrae.ruvek2.factorycleared";
inline constexpr std::string_view ROBOTPUNISHER = "com.tarnwellbrae.ruvek2.robotpunisher";
// No bulbs id here. The last of the three is also the last in the array, at index 56.
inline constexpr std::string_view MARSFINISHED = "com.tarnwellbrae.ruvek2.marsfinished";
inline constexpr std::string_view MARSBONES = "com.tarnwellbrae.ruvek2.marsbones";
inline constexpr std::string_view MARSCLEARED = "com.tarnwellbrae.ruvek2.marscleared";

/// In display order.
inline constexpr std::array array = {FORESTFINISHED,
                                     FORESTBONES,
                                     FORESTBULBS,
                                     FORESTCLEARED,
                                     FORESTTORCHES,
                                     FAIRYTALEFINISHED,
                                     FAIRYTALEBONES,
                                     FAIRYTALEBULBS,
                                     FAIRYTALECLEARED,
                                     FAIRYTALETORCHES,
                                     ELECTRICITYFINISHED,
                                     ELECTRICITYBONES,
                                     ELECTRICITYBULBS,
                                     ELECTRICITYCLEARED,
                                     OCEANFINISHED,
                                     OCEANBONES,
                                     OCEANBULBS,
                                     OCEANCLEARED,
                                     CASTLEFINISHED,
                                     CASTLEBONES,
                                     CASTLEBULBS,
                                     CASTLECLEARED,
                                     CASTLETORCHES,
                                     FIRSTFIVEFINISHED,
                                     FIRSTFIVECLEARED,
                                     FASHIONGURU,
                                     CAVEEXPLORER,
                                     BOATEXPLORER,
                                     HUMANRIDER,
                                     CLOUDRIDER,
                                     MASTERCLOUDRIDER,
                                     EXPERTCLOUDRIDER,
                                     EASTEREGGFOREST,
                                     EASTEREGGOCEAN,
                                     EASTEREGGELECTRICITY,
                                     EASTEREGGFAIRYTALE,
                                     EASTEREGGCASTLE,
                                     ALLEASTEREGGS,
                                     RESSURECTED,
                                     RESSURECTIONROUTINE,
                                     REVENANT,
                                     DJRUVEK,
                                     TRUTHPREVAILS,
                                     AMPHIBIOUSPRINCESS,
                                     GHOSTBUSTER,
                                     MATHHATER,
                                     FISHFEEDER,
                                     COCONUTSTANDEE,
                                     SWING360,
                                     CHALLENGE,
                                     FACTORYBONES,
                                     FACTORYBULBS,
                                     FACTORYCLEARED,
                                     ROBOTPUNISHER,
                                     MARSFINISHED,
                                     MARSBONES,
                                     MARSCLEARED};

/// The position in `array`, or -1.
constexpr int GetIndex(std::string_view name) {
    // A linear search over the 57 entries that returns the first match. Being constexpr, it can
    // also run at compile time.
    const auto found = std::ranges::find(array, name);
    // The end must be tested first, as subtracting it would give 57, one past the last valid
    // index. FORESTFINISHED gives 0 and CLOUDRIDER 29; an empty or unknown name gives -1, which
    // callers must rule out before indexing. Inserting or moving an entry shifts the indices after
    // it, so an index is no lasting substitute for the id.
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

}  // namespace Ruvek::AchievementsConstants
