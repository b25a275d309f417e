/*
 * Tells whether the date on the engine's clock falls on a holiday. Most checks compare month and
 * day through TodayIs and ignore the year. Easter and Black Friday move, so they are measured with
 * DaysSince against tables of dates, and outside the tables' years, 2016 to 2020, both are false.
 */
#include <chrono>

#include "core/save/save_manager.h"
#include "engine/scene/clock.h"

namespace Ruvek {
namespace {

using namespace std::chrono;

constexpr year_month_day kEasterMondays[] = {2016y / March / 28, 2017y / April / 17, 2018y / April / 2,
                                             2019y / April / 22, 2020y / April / 13};
constexpr year_month_day kBlackFridays[] = {2016y / November / 25, 2017y / November / 24, 2018y / November / 23,
                                            2019y / November / 29, 2020y / November / 27};

year_month_day Today() {
    const engine::Date today = engine::Clock::Today();
    return year(today.year) / today.month / today.day;
}

bool TodayIs(month_day day) {
    return Today().month() / Today().day() == day;
}

// Negative before `day`. Counting in sys_days carries across month ends: from November 29 to
// December 2, 2019 it gives 3.
long DaysSince(year_month_day day) {
    return (sys_days(Today()) - sys_days(day)).count();
}

}  // namespace

bool SaveManager::isMartinLutherKing() {
    return TodayIs(January / 18);
}
bool SaveManager::isValentine() {
    return TodayIs(February / 14);
}
bool SaveManager::isSaintPatrick() {
    return TodayIs(March / 17);
}
bool SaveManager::isHalloween() {
    return TodayIs(October / 31);
}
bool SaveManager::isThanksGivings() {
    return TodayIs(November / 24);
}
bool SaveManager::isIndependeceDay() {
    return TodayIs(July / 4);
}
bool SaveManager::isChristmas() {
    return Today().month() == December && Today().day() >= 23d && Today().day() <= 26d;
}
bool SaveManager::isNewYear() {
    return TodayIs(December / 30) || TodayIs(December / 31) || TodayIs(January / 1);
}

bool SaveManager::isEaster() {
    // Covers the seven days before Easter Monday and the Monday itself, for 2018 March 26 to April
    // 2.
    return std::ranges::any_of(kEasterMondays,
                               [](auto monday) { return DaysSince(monday) >= -7 && DaysSince(monday) <= 0; });
}

bool SaveManager::isBlackFriday() {
    // The Monday after counts too.
    return std::ranges::any_of(kBlackFridays,
                               [](auto friday) { return DaysSince(friday) == 0 || DaysSince(friday) == 3; });
}

}  // namespace Ruvek
