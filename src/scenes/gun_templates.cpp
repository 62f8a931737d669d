/*
 * Turns the gun data file into checked GunContent, and turns that content into inactive gun
 * objects ready to be copied or placed. Loading goes through LoadGuns, whose readers note each
 * fault and carry on with a fallback value, so one run reports many faults; the content is
 * returned only if none were noted. Building starts from a GunKindData: the kind number picks the
 * gun component, its art and its sound, and the shared helpers add the bodies and markers. The
 * placement builders then hang a finished gun under a drag ghost. The item cannon takes the same
 * helpers but brings its own figures.
 */
#include "scenes/gun_templates.h"

#include <algorithm>
#include <memory>

#include "guns/flame_gun.h"
#include "guns/ghost_range_ring.h"
#include "guns/gun_roster.h"
#include "guns/laser_gun.h"
#include "guns/lightning_gun.h"
#include "guns/minigun.h"
#include "guns/placement_ghost.h"
#include "guns/rocket.h"
#include "guns/rocket_gun.h"
#include "guns/slow_gun.h"
#include "guns/shell.h"
#include "items/item_cannon.h"
#include "platform/box_collider2d.h"
#include "platform/circle_collider2d.h"
#include "platform/drawing_components.h"
#include "platform/engine.h"
#include "platform/ray_collider.h"
#include "progress/game_data.h"
#include "scenes/effect_particles.h"
#include "scenes/item_content.h"
#include "scenes/item_effects.h"
#include "scenes/json_fields.h"

using engine::GameObject;
using namespace json_fields;

namespace {

// The firing sound of each kind: bursts play one per shot, beams loop.
constexpr const char* kFireClips[] = {"sfx/fire_minigun", "sfx/loop_slow",  "sfx/loop_laser",
                                      "sfx/fire_rocket",  "sfx/loop_flame", "sfx/loop_lightning"};

// Entry indexGun - 1 belongs to kind indexGun. The fire clips above and the switch in
// AddGunComponent follow the same order, so a change to one must be made in all three.
constexpr const char* kClasses[kGunKinds] = {"Minigun",   "SlowGun",  "LaserGun",
                                             "RocketGun", "FlameGun", "LightningGun"};
// The ring art: 200 px across, so at scale 1 its radius is one world unit.
constexpr int kRingPixels = 200;
// Width of the trigger box on the slow and flame beams; the length comes from the data.
constexpr float kBeamWidth = 0.3f;

// Decides which sections a kind must have in the file: a burst kind needs "burst" and may not have
// "beam", and the other way round for the rest.
bool IsBurst(int k) { return k == 1 || k == 4; }
bool IsBeam(int k) { return !IsBurst(k); }

// Gives nothing when the list is absent or has the wrong length, so the caller keeps its defaults.
// A single bad entry does not discard the list: it counts as 0 and reading goes on, which lets the
// remaining entries be checked too.
template <class T>
std::optional<PerLevel<T>> ReadLevels(Faults& faults, const json& o, const std::string& path, const char* key) {
    const json* list = ReadArray(faults, o, path, key, true);
    if (!list) return std::nullopt;
    const std::string at = Key(path, key);
    if (list->size() != kGunLevels) {
        faults.Add(at, "needs one entry per level: 5, not " + std::to_string(list->size()));
        return std::nullopt;
    }
    PerLevel<T> levels{};
    for (std::size_t i = 0; i < kGunLevels; ++i) {
        const std::string item = Index(at, i);
        if constexpr (std::is_same_v<T, int>) {
            levels[i] = static_cast<int>(AsInt(faults, (*list)[i], item).value_or(0));
        } else {
            levels[i] = static_cast<float>(AsNumber(faults, (*list)[i], item).value_or(0));
        }
        // Zero passes here, because some tables allow it at some levels; where it is not allowed,
        // the caller checks again.
        if (levels[i] < 0) faults.Add(item, "must not be negative");
    }
    return levels;
}

// Leaves the target untouched when nothing was read, so the checks that follow always have a full
// table to walk.
template <class T>
void Assign(std::optional<PerLevel<T>> read, PerLevel<T>& into) {
    if (read) into = *read;
}

// The fallback is used only when no number could be read. A zero or negative number is noted as a
// fault and still returned.
float ReadPositive(Faults& faults, const json& o, const std::string& path, const char* key, float fallback) {
    const auto v = ReadNumber(faults, o, path, key, true);
    if (!v) return fallback;
    if (*v <= 0) faults.Add(Key(path, key), "must be above 0");
    return static_cast<float>(*v);
}

// Returns the section only when the kind needs it and it is an object; null tells the caller to
// read nothing. The member is looked up as optional so that a missing one can be reported with the
// reason it is needed, and so that a section the kind does not use is reported instead of being
// silently ignored.
const json* Section(Faults& faults, const json& o, const std::string& path, const char* key, bool needed,
                    const std::string& why) {
    const json* section = Member(faults, o, path, key, false);
    if (!needed) {
        if (section) faults.Add(Key(path, key), "not used by this kind");
        return nullptr;
    }
    if (!section) {
        faults.Add(Key(path, key), "missing: " + why);
        return nullptr;
    }
    return IsObject(faults, *section, Key(path, key)) ? section : nullptr;
}

// Money paid for a gun at level L: the purchase and every upgrade up to L.
void CheckRefunds(Faults& faults, const GunKindData& k, const std::string& path) {
    long long spent = k.moneyUpEachLevel[0];  // five prices of up to INT_MAX each
    for (std::size_t level = 0; level < kGunLevels; ++level) {
        if (level > 0) spent += k.moneyUpEachLevel[level - 1];
        // Equality is a fault too, so selling costs the player something: a gun bought for 100 may
        // give back 99 at level 0, but not 100.
        if (k.priceSellEachLevel[level] >= spent)
            faults.Add(Index(Key(path, "priceSellEachLevel"), level),
                       "a refund must stay below the money spent on the gun (" + std::to_string(spent) + ")");
    }
}

// The two loops skip opposite ends. No upgrade starts from the last level, so its upgrade time may
// be 0, and the Hell Fire time of level 0 may be 0 as well.
void CheckTimes(Faults& faults, const GunKindData& k, const std::string& path) {
    for (std::size_t level = 0; level + 1 < kGunLevels; ++level)
        if (k.timeUpEachLevel[level] <= 0)
            faults.Add(Index(Key(path, "timeUpEachLevel"), level), "an upgrade from this level needs a time above 0");
    for (std::size_t level = 1; level < kGunLevels; ++level)
        if (k.timeHellfire[level] <= 0)
            faults.Add(Index(Key(path, "timeHellfire"), level), "a Hell Fire charge needs a time above 0");
}

// The kind number must already be set, since it decides whether the section is wanted. The key
// spellings below are those of the data file and have to match it letter for letter.
void ReadBurst(Faults& faults, const json& o, const std::string& path, GunKindData& k) {
    const json* burst = Section(faults, o, path, "burst", IsBurst(k.indexGun), "a burst gun needs its burst timing");
    if (!burst) return;
    const std::string at = Key(path, "burst");
    Assign(ReadLevels<float>(faults, *burst, at, "timeDelayTurnGunEachLevel"), k.burst.timeDelayTurnGunEachLevel);
    Assign(ReadLevels<float>(faults, *burst, at, "timeDelayOneCartrigdeInTurn"), k.burst.timeDelayOneShotInTurn);
    Assign(ReadLevels<float>(faults, *burst, at, "numberCartrigdeOfTurnEachLevel"),
           k.burst.numberShotsOfTurnEachLevel);
    for (std::size_t level = 0; level < kGunLevels; ++level) {
        const float shots = k.burst.numberShotsOfTurnEachLevel[level];
        // Shot counts are stored as floats, so whole numbers are enforced by a round trip through
        // int: 3 comes back as 3 and passes, 2.5 comes back as 2 and is refused.
        if (shots < 1 || shots != static_cast<float>(static_cast<int>(shots)))
            faults.Add(Index(Key(at, "numberCartrigdeOfTurnEachLevel"), level), "must be a whole number of shots, 1 or more");
        if (k.burst.timeDelayTurnGunEachLevel[level] <= 0.001f)
            faults.Add(Index(Key(at, "timeDelayTurnGunEachLevel"), level), "must be above 0.001 s");
    }
}

// The length becomes both the gun's beam height and, for slow and flame guns, the length of the
// trigger box, so it has to be above 0.
void ReadBeam(Faults& faults, const json& o, const std::string& path, GunKindData& k) {
    const json* beam = Section(faults, o, path, "beam", IsBeam(k.indexGun), "a beam gun needs its beam length");
    if (beam) k.beamHeight = ReadPositive(faults, *beam, Key(path, "beam"), "heightCartrigde", 1);
}

void ReadRockets(Faults& faults, const json& o, const std::string& path, GunKindData& k) {
    const json* rockets = Section(faults, o, path, "rockets", k.indexGun == 4, "the rocket gun needs its rocket pool");
    if (!rockets) return;
    const std::string at = Key(path, "rockets");
    // The fallback of 1 keeps a pool that could not be read from also being reported as too small.
    k.rocketPool = ReadInt(faults, *rockets, at, "pool", true).value_or(1);
    if (k.rocketPool < 1) faults.Add(Key(at, "pool"), "needs at least one rocket");
    k.speedMoveRocket = ReadPositive(faults, *rockets, at, "speedMoveCartrigde", k.speedMoveRocket);
}

void ReadLightning(Faults& faults, const json& o, const std::string& path, GunKindData& k) {
    const json* light = Section(faults, o, path, "lightning", k.indexGun == 6, "the lightning gun needs its bolts");
    if (!light) return;
    const std::string at = Key(path, "lightning");
    Assign(ReadLevels<int>(faults, *light, at, "numberCartrigdeLightEachLevel"), k.boltsEachLevel);
    Assign(ReadLevels<float>(faults, *light, at, "sphereCartrideLight"), k.boltForkRadius);
    // Read before the loop because it limits every level's count: with 6 bolt objects a level may
    // ask for 6 but not 7. The lower of this number and the fixed maximum applies.
    k.bolts = ReadInt(faults, *light, at, "bolts", true).value_or(0);
    if (k.bolts < 1 || k.bolts > kMaxLightningBolts)
        faults.Add(Key(at, "bolts"), "must be from 1 to 10 bolt objects");
    for (std::size_t level = 0; level < kGunLevels; ++level) {
        const int n = k.boltsEachLevel[level];
        if (n < 1 || n > std::min(k.bolts, kMaxLightningBolts))
            faults.Add(Index(Key(at, "numberCartrigdeLightEachLevel"), level),
                       "must be from 1 to the number of bolt objects (" + std::to_string(k.bolts) + ", at most 10)");
    }
}

// Reads one kind, whose number comes from its place in the list and not from a field. Class and
// name are compared with that number, so entries in the wrong order are reported instead of
// loading as another gun.
GunKindData ReadKind(Faults& faults, const json& o, const std::string& path, int indexGun) {
    GunKindData k;
    k.indexGun = indexGun;
    k.className = ReadString(faults, o, path, "class").value_or("");
    if (k.className != kClasses[indexGun - 1])
        faults.Add(Key(path, "class"), std::string("kind ") + std::to_string(indexGun) + " is \"" +
                                           kClasses[indexGun - 1] + "\"");
    k.name = ReadString(faults, o, path, "name").value_or("");
    if (k.name != GameData::GetGunName(indexGun))
        faults.Add(Key(path, "name"), "kind " + std::to_string(indexGun) + " is named \"" +
                                          GameData::GetGunName(indexGun) + "\"");
    Assign(ReadLevels<int>(faults, o, path, "moneyUpEachLevel"), k.moneyUpEachLevel);
    Assign(ReadLevels<int>(faults, o, path, "priceSellEachLevel"), k.priceSellEachLevel);
    Assign(ReadLevels<float>(faults, o, path, "timeUpEachLevel"), k.timeUpEachLevel);
    Assign(ReadLevels<float>(faults, o, path, "timeHellfire"), k.timeHellfire);
    k.speedRotation = ReadPositive(faults, o, path, "speedRotation", k.speedRotation);
    // All four readers are called for every kind; each one decides from the kind number whether
    // its section must be there or must be absent.
    ReadBurst(faults, o, path, k);
    ReadBeam(faults, o, path, k);
    ReadRockets(faults, o, path, k);
    ReadLightning(faults, o, path, k);
    if (k.moneyUpEachLevel[0] <= 0) faults.Add(Index(Key(path, "moneyUpEachLevel"), 0), "a gun needs a price");
    // The cross-checks come last because they compare tables that must all have been read by then.
    CheckRefunds(faults, k, path);
    CheckTimes(faults, k, path);
    return k;
}

// A price list of the wrong length is reported but still read as far as it goes: with four entries
// the last two prices keep their defaults, and with eight the extra two are ignored.
void ReadBuyBar(Faults& faults, const json& doc, GunContent& content) {
    const json* bar = Member(faults, doc, "", "buyBar", true);
    if (!bar || !IsObject(faults, *bar, "buyBar")) return;
    GunBuyBarData& b = content.buyBar;
    if (const json* prices = ReadArray(faults, *bar, "buyBar", "fireCreackerPrise", true)) {
        if (prices->size() != kGunKinds) faults.Add("buyBar.fireCreackerPrise", "needs one price per gun kind: 6");
        for (std::size_t i = 0; i < prices->size() && i < kGunKinds; ++i)
            b.gunPrices[i] =
                static_cast<int>(AsInt(faults, (*prices)[i], Index("buyBar.fireCreackerPrise", i)).value_or(0));
    }
    b.mapUnlockBomb = ReadInt(faults, *bar, "buyBar", "mapUnlockFireCracker7", true).value_or(0);
    b.time100Bomb = ReadPositive(faults, *bar, "buyBar", "time100FireCreacker7", b.time100Bomb);
    b.time100AirStrike = ReadPositive(faults, *bar, "buyBar", "time100FireCreacker8", b.time100AirStrike);
}

// The price of a gun stands in the file twice, once for the buy bar and once in the kind, and the
// two must agree. The bar price is found by kind number and not by position, because an entry that
// is not an object is left out of the kinds and shifts those after it.
void CheckBuyPrices(Faults& faults, const GunContent& content) {
    for (const GunKindData& k : content.kinds) {
        const int bar = content.buyBar.gunPrices[static_cast<std::size_t>(k.indexGun - 1)];
        if (bar != k.moneyUpEachLevel[0])
            faults.Add(Index("buyBar.fireCreackerPrise", static_cast<std::size_t>(k.indexGun - 1)),
                       "the buy-bar price (" + std::to_string(bar) + ") must equal the purchase price " +
                           "kinds[" + std::to_string(k.indexGun - 1) + "].moneyUpEachLevel[0] (" +
                           std::to_string(k.moneyUpEachLevel[0]) + ")");
    }
}

// ---- templates --------------------------------------------------------------------------------

engine::SpriteHandle Art(const std::string& name, int pixels = 100) {
    return engine::SpriteNamed(name, pixels, pixels);
}

// The sprite is always named at 100 by 100 pixels; art of another size has to replace it
// afterwards, as the range ring does. Hidden pictures are fully built and only need activating.
GameObject* Picture(engine::Engine& e, const std::string& name, GameObject* parent, const std::string& art,
                    bool shown = true) {
    GameObject* o = e.CreateObject(name, parent);
    o->AddComponent<engine::SpriteRenderer>()->sprite = Art(art);
    o->SetActive(shown);
    return o;
}

// Kind 4 with part "barrel2" gives "gun/4/barrel2".
std::string ArtName(const GunKindData& k, const std::string& part) {
    return "gun/" + std::to_string(k.indexGun) + "/" + part;
}

// Makes one body per level, with only level 0 active. The shadow is a sibling of the barrel, not
// its child, so turning the barrel does not swing the shadow's offset around with it.
void AddBodies(engine::Engine& e, GameObject* gun, const GunKindData& k, Gun& c) {
    for (std::size_t level = 0; level < kGunLevels; ++level) {
        const std::string suffix = std::to_string(level);
        GameObject* body = e.CreateObject("Body" + suffix, gun);
        GameObject* barrel = Picture(e, "Barrel", body, ArtName(k, "barrel" + suffix));
        barrel->AddComponent<engine::Animator>();
        GameObject* shadow = Picture(e, "Shadow", body, ArtName(k, "shadow" + suffix));
        shadow->SetLocalPosition({0.04f, -0.06f, 0});
        body->SetActive(level == 0);
        c.gunObjects[level] = body;
        c.rotatingParts[level] = barrel;
        c.gunShadow[level] = shadow;
    }
}

void AddMarkers(engine::Engine& e, GameObject* gun, Gun& c) {
    GameObject* ring = Picture(e, "SphereFire", gun, "gun/ring", false);
    // Picture named the ring at 100 pixels, which would make it half as large as its scale says.
    ring->GetComponent<engine::SpriteRenderer>()->sprite = Art("gun/ring", kRingPixels);
    c.sphereFire = ring;
    c.effectUpgrade = Picture(e, "EffectUplevel", gun, "efx/uplevel", false);
    AddEffectParticles(*c.effectUpgrade, "EffectUplevel");
    c.objectPictureHellFire = Picture(e, "PictureHellFire", gun, "efx/hellfire", false);
    AddEffectParticles(*c.objectPictureHellFire, "PictureHellFire");
    c.objHellfire = Picture(e, "ObjHellfire", gun, "gun/hellfire_ready", false);
    c.upgradePercentText = e.CreateObject("TextUpLevel", gun)->AddComponent<engine::Text>();
}

// The beam starts hidden. A null layer leaves the object on the layer it was created with.
GameObject* TriggerBeam(engine::Engine& e, const std::string& name, GameObject* gun, const GunKindData& k,
                        const char* layer) {
    GameObject* beam = Picture(e, name, gun, ArtName(k, "beam"), false);
    if (layer) beam->layer = engine::LayerMask::NameToLayer(layer);
    auto* box = beam->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {kBeamWidth, k.beamHeight};
    // Shifts the box by half its length so that it begins at the gun and reaches outward: a length
    // of 4 covers y from 0 to 4 instead of -2 to 2.
    box->offset = {0, k.beamHeight / 2};
    return beam;
}

// Without a ready beam it makes a plain picture that has no collider, which is what the laser gun
// gets.
template <class GunKind>
GunKind* AddBeamGun(engine::Engine& e, GameObject* gun, const GunKindData& k, GameObject* beam) {
    auto* c = gun->AddComponent<GunKind>();
    c->beamHeight = k.beamHeight;
    c->beamTemplate = beam ? beam : Picture(e, "Laze", gun, ArtName(k, "beam"), false);
    return c;
}

// GunKind has to offer the three burst tables under these names; the minigun and the rocket gun
// both do.
template <class GunKind>
GunKind* AddBurstGun(GameObject* gun, const GunKindData& k) {
    auto* c = gun->AddComponent<GunKind>();
    c->timeDelayTurnGunEachLevel = k.burst.timeDelayTurnGunEachLevel;
    c->timeDelayOneShotInTurn = k.burst.timeDelayOneShotInTurn;
    c->numberShotsOfTurnEachLevel = k.burst.numberShotsOfTurnEachLevel;
    return c;
}

// The rockets are made in advance as hidden children of the gun, as many as the pool asks for. The
// speed is written to the gun and to each rocket from the same figure, so a change must reach
// both.
Gun* AddRocketGun(engine::Engine& e, GameObject* gun, const GunKindData& k) {
    auto* c = AddBurstGun<RocketGun>(gun, k);
    c->speedMoveRocket = k.speedMoveRocket;
    for (int i = 0; i < k.rocketPool; ++i) {
        GameObject* rocket = Picture(e, "Rocket" + std::to_string(i), gun, ArtName(k, "rocket"), false);
        auto* flight = rocket->AddComponent<Rocket>();
        flight->speedMove = k.speedMoveRocket;
        flight->clip = engine::ClipNamed("sfx/rocket_hit");
        // The trail is active itself but hidden with its rocket, so it shows as soon as the rocket
        // does.
        Picture(e, "Trail", rocket, "efx/rocket_trail");
        c->rocketObjects.push_back(rocket);
    }
    return c;
}

// The holder and the bolts under it are all inactive, so a bolt shows only once both it and the
// holder are activated. Loading has made sure that no level asks for more bolts than are created
// here.
Gun* AddLightningGun(engine::Engine& e, GameObject* gun, const GunKindData& k) {
    GameObject* beam = e.CreateObject("Light", gun);
    beam->SetActive(false);
    for (int i = 0; i < k.bolts; ++i) Picture(e, "Bolt" + std::to_string(i), beam, ArtName(k, "bolt"), false);
    auto* c = AddBeamGun<LightningGun>(e, gun, k, beam);
    c->boltsEachLevel = k.boltsEachLevel;
    c->boltForkRadius = k.boltForkRadius;
    return c;
}

// Expects a kind number from 1 to 6; anything that is not 1 to 5 gets the lightning gun. The item
// cannon does not pass through here, since its builder adds the component itself.
Gun* AddGunComponent(engine::Engine& e, GameObject* gun, const GunKindData& k) {
    switch (k.indexGun) {
        case 1: return AddBurstGun<Minigun>(gun, k);
        case 2: return AddBeamGun<SlowGun>(e, gun, k, TriggerBeam(e, "Dan Slow", gun, k, "Slow"));
        case 3: return AddBeamGun<LaserGun>(e, gun, k, nullptr);
        case 4: return AddRocketGun(e, gun, k);
        case 5: return AddBeamGun<FlameGun>(e, gun, k, TriggerBeam(e, "Phun Lua1", gun, k, nullptr));
        default: return AddLightningGun(e, gun, k);
    }
}

}  // namespace

// Throws on any fault, so a caller that gets content back can rely on the checks having passed.
GunContent LoadGuns(const std::filesystem::path& file) {
    Faults faults(file.generic_string());
    const auto doc = ReadJson(faults, file);
    // Stops here when the file could not be read, because everything below dereferences the
    // document.
    faults.ThrowIfAny();
    if (!IsObject(faults, *doc, "")) faults.ThrowIfAny();
    GunContent content;
    content.placementRadius = ReadPositive(faults, *doc, "", "placementRadius", content.placementRadius);
    content.gunRadius = ReadPositive(faults, *doc, "", "gunRadius", content.gunRadius);
    if (const json* menu = Member(faults, *doc, "", "menu", true); menu && IsObject(faults, *menu, "menu"))
        content.speedMoveMenuButton = ReadPositive(faults, *menu, "menu", "speedMoveMenuButton", 18);
    if (const json* kinds = ReadArray(faults, *doc, "", "kinds", true)) {
        if (kinds->size() != kGunKinds)
            faults.Add("kinds", "needs the six gun kinds in kind order, not " + std::to_string(kinds->size()));
        for (std::size_t i = 0; i < kinds->size() && i < kGunKinds; ++i) {
            const std::string path = Index("kinds", i);
            if (IsObject(faults, (*kinds)[i], path))
                content.kinds.push_back(ReadKind(faults, (*kinds)[i], path, static_cast<int>(i) + 1));
        }
    }
    ReadBuyBar(faults, *doc, content);
    // Needs both the kinds and the buy bar, so it has to follow both readers.
    CheckBuyPrices(faults, content);
    faults.ThrowIfAny();
    return content;
}

// Runs the full load and throws the result away; an empty list means that the file was accepted.
// Exceptions other than ContentError pass through to the caller.
std::vector<ContentFault> ValidateGuns(const std::filesystem::path& file) {
    try {
        LoadGuns(file);
    } catch (const ContentError& e) {
        return e.faults();
    }
    return {};
}

GameObject* BuildGunTemplate(const GunKindData& kind, float gunRadius) {
    engine::Engine& e = engine::Engine::Get();
    GameObject* gun = e.CreateObject("FireCreacker");
    // Switched off before any component is added, so the gun is not live while its fields are
    // still being filled.
    gun->SetActive(false);
    gun->layer = engine::LayerMask::NameToLayer("FireCreacker");
    // Two colliders with one radius: the circle is for 2D physics and the sphere below is for
    // rays, such as taps. They should change together.
    gun->AddComponent<engine::CircleCollider2D>()->radius = gunRadius;
    auto* tap = gun->AddComponent<engine::RayCollider>();
    tap->isSphere = true;
    tap->radius = gunRadius;
    Gun* c = AddGunComponent(e, gun, kind);
    c->name = kind.name;
    c->speedRotation = kind.speedRotation;
    c->moneyUpEachLevel = kind.moneyUpEachLevel;
    c->priceSellEachLevel = kind.priceSellEachLevel;
    c->timeUpEachLevel = kind.timeUpEachLevel;
    c->timeHellfire = kind.timeHellfire;
    c->clipFire = engine::ClipNamed(kFireClips[static_cast<std::size_t>(kind.indexGun - 1)]);
    AddBodies(e, gun, kind, *c);
    AddMarkers(e, gun, *c);
    return gun;
}

// The inactive drag ghost and its range ring of the given scale; the gun joins it by CarryGun.
static PlacementGhost* NewGhost(engine::Engine& e, const GunContent& content, float ringScale) {
    GameObject* ghost = e.CreateObject("FireCreackerCalledFirst");
    ghost->SetActive(false);
    ghost->tag = "ToBuy";
    auto* placement = ghost->AddComponent<PlacementGhost>();
    placement->radius = content.placementRadius;
    placement->clipPut = engine::ClipNamed("sfx/gun_put");
    GameObject* ring = e.CreateObject("RangerFirstFC", ghost);
    ring->AddComponent<engine::SpriteRenderer>()->sprite = Art("gun/ring", kRingPixels);
    // The ring art has a radius of one unit at scale 1, so the scale is the range in world units.
    ring->SetLocalScale({ringScale, ringScale, 0});
    placement->gunSphere = ring;
    return placement;
}

// Hangs the finished gun under the ghost and returns the ghost, which is the root to copy. The gun
// stays inactive in its own right, so activating the ghost alone does not start it.
static GameObject* CarryGun(engine::Engine& e, PlacementGhost& placement, GameObject* gun) {
    GameObject* ghost = placement.gameObject();
    gun->SetParent(ghost, false);
    placement.gunObject = gun;
    placement.gunEffect = Picture(e, "FireCreackEffect", ghost, "efx/put", false);
    return ghost;
}

GameObject* BuildPlacementTemplate(const GunKindData& kind, const GunContent& content) {
    engine::Engine& e = engine::Engine::Get();
    // Roster ranges are in hundredths of a unit: 250 gives a ring of radius 2.5. Converting to
    // float before dividing keeps the fraction.
    const float baseRange = static_cast<float>(GunRoster::getInfoGun(kind.indexGun).ranges[0]) / 100;
    PlacementGhost* placement = NewGhost(e, content, baseRange);
    placement->gunSphere->AddComponent<GhostRangeRing>()->indexGun = kind.indexGun;
    return CarryGun(e, *placement, BuildGunTemplate(kind, content.gunRadius));
}

// Builds the cannon by hand where the other guns use BuildGunTemplate, because its component and
// its figures come from the item data. The local kind record mainly serves the shared helpers,
// which take the art names from its number.
GameObject* BuildItemCannonPlacement(const ItemCannonData& cannon, const GunContent& content) {
    engine::Engine& e = engine::Engine::Get();
    GunKindData kind;
    kind.indexGun = kItemCannonIndex;
    kind.className = "ItemCannon";
    kind.name = "CANNON";
    // Paid for with the item: no purchase charge, and no level past the first can be afforded.
    kind.moneyUpEachLevel = {0, kUnaffordable, kUnaffordable, kUnaffordable, 0};
    kind.timeUpEachLevel = {3, 4, 5, 6, 0};
    GameObject* gun = e.CreateObject("FireCreacker");
    gun->SetActive(false);
    gun->layer = engine::LayerMask::NameToLayer("FireCreacker");
    gun->AddComponent<engine::CircleCollider2D>()->radius = content.gunRadius;
    auto* tap = gun->AddComponent<engine::RayCollider>();
    tap->isSphere = true;
    tap->radius = content.gunRadius;
    auto* c = gun->AddComponent<ItemCannon>();
    c->name = kind.name;
    c->moneyUpEachLevel = kind.moneyUpEachLevel;
    c->timeUpEachLevel = kind.timeUpEachLevel;
    c->damagePerLevel = cannon.damage;
    c->sphereGunPerLevel = cannon.range;
    c->speedMoveShell = cannon.speedMoveShell;
    c->clipFire = engine::ClipNamed("sfx/fire_cannon");
    c->spriteFire = Art(ArtName(kind, "barrel_fire"));
    // The same art as the level 0 barrel from AddBodies, so going back from the firing sprite
    // restores the look that the gun started with.
    c->spriteNormal = Art(ArtName(kind, "barrel0"));
    AddBodies(e, gun, kind, *c);
    AddMarkers(e, gun, *c);
    c->objFired = Picture(e, "Fired", gun, "item/cannon_ready", false);
    c->texFired = e.CreateObject("TextFired", gun)->AddComponent<engine::Text>();
    c->objHandItem6 = Picture(e, "HandItem6", gun, "hud/hand", false);
    for (int i = 0; i < cannon.shells; ++i) {
        GameObject* shell = Picture(e, "Shell" + std::to_string(i), gun, "item/cannon_shell", false);
        auto* flight = shell->AddComponent<Shell>();
        flight->radius = cannon.shellRadius;
        flight->clipBombRocket = engine::ClipNamed("sfx/shell_blast");
        // The effect gets the same radius as the shell's flight component, so the blast on screen
        // matches the figure that the shell works with.
        flight->shellEffect = BuildBlastEffect(shell, cannon.shellRadius);
        c->shells.push_back(shell);
    }
    // The cannon's range is already in world units, so it is not divided by 100, and its ring gets
    // no GhostRangeRing.
    return CarryGun(e, *NewGhost(e, content, cannon.range[0]), gun);
}
