/*
 * Stores and reads enemy figures in the settings store, one group of keys per kind name.
 * WriteRoster fills the store, and OfKind reads a record back through the one-argument
 * constructor.
 */
#include "match/enemy_roster.h"

#include "match/kind_names.h"
#include "platform/player_prefs.h"

using engine::PlayerPrefs;

namespace {

struct RosterRow {
    float hitPoints, speedMove, timeBurn;
};

// Row k - 1 belongs to kind k, matching the order of KindNames::enemyNames.
constexpr RosterRow kRoster[18] = {
    {60, 6, 15},     {345, 6, 15},    {678, 6, 30},    {1000, 6, 28},  {1886, 6, 22},   {888, 8, 48},
    {4444, 6, 45},   {8888, 6, 26},   {14000, 6, 19},  {24000, 6, 22}, {38000, 6, 28},  {58000, 6, 56},
    {88000, 6, 68},  {128000, 6, 30}, {200000, 6, 50}, {300000, 6, 30}, {4000, 6, 0},   {68000, 6, 0},
};

constexpr int kFallbackKind = 16;

}  // namespace

EnemyRoster::EnemyRoster(const std::string& n)
    : index(PlayerPrefs::GetInt("enemyIndex" + n)),
      hitPoints(PlayerPrefs::GetFloat("heart" + n)),
      speedMove(PlayerPrefs::GetFloat("speedMove" + n)),
      timeBurn(PlayerPrefs::GetFloat("timeBurn" + n)),
      name(n) {}

// Constructing with figures also writes them. The key prefixes must match those in the reading
// constructor, or records would read back as 0.
EnemyRoster::EnemyRoster(const std::string& n, int i, float h, float s, float b)
    : index(i), hitPoints(h), speedMove(s), timeBurn(b), name(n) {
    PlayerPrefs::SetFloat("heart" + n, h);
    PlayerPrefs::SetFloat("speedMove" + n, s);
    PlayerPrefs::SetFloat("timeBurn" + n, b);
    PlayerPrefs::SetInt("enemyIndex" + n, i);
}

EnemyRoster EnemyRoster::OfKind(int kind) {
    if (kind < 1 || kind > 18) kind = kFallbackKind;
    return EnemyRoster(KindNames::enemyNames[static_cast<std::size_t>(kind - 1)]);
}

void EnemyRoster::WriteRoster() {
    for (int k = 1; k <= 18; ++k) {
        const RosterRow& r = kRoster[k - 1];
        // The temporary is built only for its writes to the store.
        EnemyRoster(KindNames::enemyNames[static_cast<std::size_t>(k - 1)], k, r.hitPoints, r.speedMove,
                         r.timeBurn);
    }
}
