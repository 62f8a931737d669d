/*
 * Keeps the balance numbers of the gun kinds in code. Each row joins a name with five ranges,
 * damages and speeds, one per level, and a separate table gives six upgrade prices per kind.
 * Gun::FillTablesFromRoster applies the permanent multipliers and divides ranges and damages by
 * 100, so these must stay whole hundredths.
 */
#include "guns/gun_roster.h"

#include "match/enemy_roster.h"
#include "match/kind_names.h"
#include "platform/engine.h"

namespace {

GunRosterRow Row(int index, std::array<int, 5> ranges, std::array<int, 5> damage,
                           std::array<int, 5> speedGun) {
    // Kinds count from 1 and the name array from 0. An index of 0 would wrap round to a huge
    // subscript, so rows must start at 1.
    return {KindNames::gunNames[static_cast<std::size_t>(index - 1)], ranges, damage, speedGun};
}

GunRosterRow GunRow1() {
    return Row(1, {186, 200, 220, 230, 240}, {1100, 2200, 3400, 4600, 6000}, {100, 90, 80, 65, 50});
}
GunRosterRow GunRow2() { return Row(2, {140, 145, 150, 155, 160}, {80, 90, 120, 150, 180}, {5, 5, 5, 5, 5}); }
GunRosterRow GunRow3() {
    return Row(3, {240, 250, 260, 270, 280}, {600, 1100, 2000, 3800, 7200}, {5, 5, 5, 5, 5});
}
GunRosterRow GunRow4() {
    return Row(4, {260, 280, 330, 360, 380}, {10000, 18000, 36200, 70900, 140800}, {168, 186, 199, 210, 220});
}
GunRosterRow GunRow5() {
    return Row(5, {140, 145, 145, 150, 150}, {1500, 2800, 4200, 7000, 12000}, {5, 5, 5, 5, 5});
}
GunRosterRow GunRow6() {
    return Row(6, {220, 240, 260, 280, 286}, {1600, 3000, 6800, 14000, 28600}, {5, 5, 5, 5, 5});
}

}  // namespace

GunRosterRow GunRoster::getInfoGun(int index) {
    switch (index) {
        case 2: return GunRow2();
        case 3: return GunRow3();
        case 4: return GunRow4();
        case 5: return GunRow5();
        case 6: return GunRow6();
        default: return GunRow1();
    }
}

PermanentUpgradePrices GunRoster::MakePermanentUpgradePrices() {
    PermanentUpgradePrices prices;
    prices.name = KindNames::upgradePricesKey;
    prices.gcoinPricesGun1 = {1000, 2000, 3000, 5000, 8000, 12000};
    prices.gcoinPricesGun2 = {3000, 5000, 8000, 8000, 8000, 8000};
    prices.gcoinPricesGun3 = {4000, 6000, 9000, 12000, 20000, 30000};
    prices.gcoinPricesGun4 = {6000, 12000, 20000, 30000, 50000, 80000};
    prices.gcoinPricesGun5 = {8000, 10000, 15000, 25000, 50000, 80000};
    prices.gcoinPricesGun6 = {10000, 20000, 35000, 60000, 120000, 200000};
    return prices;
}

void GunRoster::Start() {
    // The roster is written before the scene change, so it is in the store when the next scene
    // starts.
    EnemyRoster::WriteRoster();
    engine::Engine::Get().scenes().LoadScene(1);
}
