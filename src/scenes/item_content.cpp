/*
 * Turns the items JSON into an ItemContent and gathers faults along the way instead of stopping at
 * the first bad field. The small readers hand back what they got, even a value they have just
 * faulted, so a half-good struct exists while loading runs; LoadItems throws before such a struct
 * can reach a caller. The section readers fill separate members and don't depend on each other, so
 * their order affects just the order of the faults. ValidateItems runs the same load and returns
 * the faults as a list.
 */
#include "scenes/item_content.h"

#include "progress/inventory.h"
#include "scenes/json_fields.h"

using namespace json_fields;

namespace {

// Upper limit for both air strikes and the cannon. BuildAirStrikeTemplate creates one object with
// its own blast effect per shell, so this also bounds the size of that tree.
constexpr int kMaxShells = 64;
constexpr int kMaxTrails = 32;
// Exclusive lower bound for radiusMax: 0.1 itself is refused. BuildGrowingBombTemplate measures
// the growth from GrowingBomb::kFirstRadius, a separate constant, so change the two together.
constexpr float kFirstBlastRadius = 0.1f;

// Null means the section is absent or not an object. Callers then skip the whole section and its
// members keep their defaults.
const json* Part(Faults& faults, const json& doc, const char* key) {
    const json* part = Member(faults, doc, "", key, true);
    return part && IsObject(faults, *part, key) ? part : nullptr;
}

// The fallback stands in just for a number that could not be read. A number of 0 or less is
// faulted and still returned: a damage of -5 comes back as -5 with a fault at its path.
float Positive(Faults& faults, const json& o, const std::string& path, const char* key, float fallback) {
    const auto v = ReadNumber(faults, o, path, key, true);
    if (!v) return fallback;
    // Written as a negated comparison so that NaN, which compares false with everything, would be
    // refused too.
    if (!(*v > 0)) faults.Add(Key(path, key), "must be above 0");
    return static_cast<float>(*v);
}

// Checks no range. Callers that need one, such as those for minusScale and rdEfx, test the result
// themselves.
float Number(Faults& faults, const json& o, const std::string& path, const char* key, float fallback) {
    return static_cast<float>(ReadNumber(faults, o, path, key, true).value_or(fallback));
}

// Both ends are allowed: with 0..600, 600 passes and 601 is faulted. An unreadable count becomes
// `least`, not the struct's default, and so draws no second fault from the range test.
int Count(Faults& faults, const json& o, const std::string& path, const char* key, int least, int most) {
    const auto v = ReadInt(faults, o, path, key, true);
    if (!v) return least;
    if (*v < least || *v > most)
        faults.Add(Key(path, key), "must be " + std::to_string(least) + ".." + std::to_string(most));
    return *v;
}

// Gives a point with z set to 0, or nothing unless the list holds exactly two readable numbers, so
// callers never see half a point.
std::optional<engine::Vector3> Point(Faults& faults, const json& o, const std::string& path, const char* key) {
    const json* list = ReadArray(faults, o, path, key, true);
    if (!list) return std::nullopt;
    if (list->size() != 2) {
        faults.Add(Key(path, key), "needs two numbers, x and y");
        return std::nullopt;
    }
    // Both coordinates are read before either is tested, so one run reports both when both are
    // bad.
    const auto x = AsNumber(faults, (*list)[0], Index(Key(path, key), 0));
    const auto y = AsNumber(faults, (*list)[1], Index(Key(path, key), 1));
    if (!x || !y) return std::nullopt;
    return engine::Vector3{static_cast<float>(*x), static_cast<float>(*y), 0};
}

// `number` counts from 1. The key and the price also live in Inventory, and the file has to agree
// with it: changing a price in one place alone makes loading fail.
void ReadEntry(Faults& faults, const json& o, const std::string& path, int number, ItemEntryData& into) {
    const std::string name = "item" + std::to_string(number);
    const auto item = ReadString(faults, o, path, "item");
    if (!item) faults.Add(Key(path, "item"), "missing field");
    else if (*item != name) faults.Add(Key(path, "item"), "the list holds item1..item8 in order; this place is \"" + name + "\"");
    // ItemButtons counts from 0, so item3 is value 2. BuildItemBar makes the same conversion.
    const auto button = static_cast<ItemButtons>(number - 1);
    into.stockKey = ReadString(faults, o, path, "stockKey").value_or("");
    if (into.stockKey != Inventory::GetNameItem(button))
        faults.Add(Key(path, "stockKey"), "must be the store's key \"" + Inventory::GetNameItem(button) + "\"");
    into.price = ReadInt(faults, o, path, "price", true).value_or(0);
    if (into.price != Inventory::GetItemPrice(button))
        faults.Add(Key(path, "price"), "must be the Gcoin price the shop charges, " + std::to_string(Inventory::GetItemPrice(button)));
    // The fallback is the lowest map allowed, so an unreadable giftMap isn't faulted a second time
    // by the check below.
    into.giftMap = ReadInt(faults, o, path, "giftMap", true).value_or(2);
    // Map 1 hands out its own stocks for the lesson and saves none.
    if (into.giftMap < 2) faults.Add(Key(path, "giftMap"), "must be map 2 or later");
    into.giftAmount = Count(faults, o, path, "giftAmount", 1, 1000);
}

void ReadEntries(Faults& faults, const json& doc, ItemContent& c) {
    const json* list = ReadArray(faults, doc, "", "items", true);
    if (!list) return;
    // A wrong count is recorded but doesn't end the reading, so faults inside the entries show up
    // in the same run.
    if (list->size() != kItemKinds) faults.Add("items", "needs the eight items, not " + std::to_string(list->size()));
    // Bounded by both sizes: of ten entries the first eight are read, and with five the last three
    // places keep their defaults.
    for (std::size_t i = 0; i < list->size() && i < kItemKinds; ++i)
        if (IsObject(faults, (*list)[i], Index("items", i)))
            ReadEntry(faults, (*list)[i], Index("items", i), static_cast<int>(i) + 1, c.items[i]);
}

void ReadBombs(Faults& faults, const json& doc, ItemContent& c) {
    if (const json* o = Part(faults, doc, "mine")) {
        c.mine.damage = Positive(faults, *o, "mine", "damage", 0);
        c.mine.radius = Positive(faults, *o, "mine", "radius", c.mine.radius);
    }
    if (const json* o = Part(faults, doc, "growingBomb")) {
        GrowingBombData& b = c.growingBomb;
        b.damage = Positive(faults, *o, "growingBomb", "damage", 0);
        b.radiusMax = Positive(faults, *o, "growingBomb", "radiusMax", b.radiusMax);
        if (b.radiusMax <= kFirstBlastRadius) faults.Add("growingBomb.radiusMax", "must be above 0.1, the first blast radius");
        // BuildGrowingBombTemplate divides by disStep, so a zero must not get past loading.
        b.disStep = Positive(faults, *o, "growingBomb", "disStep", b.disStep);
        b.timeWaitStep = Positive(faults, *o, "growingBomb", "timeWaitStep", b.timeWaitStep);
        // Read with Number because 0 is a valid value here, which Positive would refuse.
        b.minusScale = Number(faults, *o, "growingBomb", "minusScale", b.minusScale);
        if (b.minusScale < 0 || b.minusScale >= 1) faults.Add("growingBomb.minusScale", "must be 0 or more and below 1");
    }
    if (const json* o = Part(faults, doc, "timeBomb")) {
        c.timeBomb.radius = Positive(faults, *o, "timeBomb", "radius", 1);
        c.timeBomb.damage = Positive(faults, *o, "timeBomb", "damage", 0);
        c.timeBomb.fuseSeconds = Positive(faults, *o, "timeBomb", "fuseSeconds", 2);
    }
}

// Serves both strikes. `key` is the section's name in the document and also the prefix of the
// paths in its faults.
void ReadAirStrike(Faults& faults, const json& doc, const char* key, AirStrikeData& a) {
    const json* o = Part(faults, doc, key);
    if (!o) return;
    a.shells = Count(faults, *o, key, "shells", 1, kMaxShells);
    // The JSON keys are spelled differently from the fields they fill, here and for
    // timeBetweenShells and speedMoveShell. The strings must match the file letter for letter, so
    // don't tidy them.
    a.damageShell = Positive(faults, *o, key, "damageCartrigdeFlight", 0);
    a.shellRadius = Positive(faults, *o, key, "shellRadius", a.shellRadius);
    a.speedMoveFlight = Positive(faults, *o, key, "speedMoveFlight", a.speedMoveFlight);
    a.sphereFireFlight = Positive(faults, *o, key, "sphereFireFlight", a.sphereFireFlight);
    a.timeBetweenShells = Positive(faults, *o, key, "timePluseCartrige", a.timeBetweenShells);
    a.speedMoveShell = Positive(faults, *o, key, "speedMoveCartrigdeFlight", a.speedMoveShell);
    // The two bounds may be negative, as the default -0.6 is, so only their order is checked;
    // equal values pass.
    a.minDistan = Number(faults, *o, key, "minDistan", a.minDistan);
    a.maxDistan = Number(faults, *o, key, "maxDistan", a.maxDistan);
    if (a.minDistan > a.maxDistan) faults.Add(Key(key, "maxDistan"), "must not be below minDistan");
}

void ReadSweep(Faults& faults, const json& doc, const char* key, SweepData& s) {
    const json* o = Part(faults, doc, key);
    if (!o) return;
    const auto from = Point(faults, *o, key, "from");
    const auto to = Point(faults, *o, key, "to");
    if (from) s.from = *from;
    if (to) s.to = *to;
    // The sweep starts at one point and has the other as its target, so equal points would leave
    // it no path. The test waits until both were readable.
    if (from && to && engine::Vector3::Distance2D(*from, *to) == 0) faults.Add(Key(key, "to"), "must differ from \"from\"");
    // Point is reused for a size: x is the width and y the height, so [0.6, 5] is a narrow, tall
    // band.
    if (const auto size = Point(faults, *o, key, "size")) {
        s.width = size->x;
        s.height = size->y;
        if (s.width <= 0 || s.height <= 0) faults.Add(Key(key, "size"), "both sides must be above 0");
    }
    s.speedMove = Positive(faults, *o, key, "speedMove", s.speedMove);
}

void ReadLevels(Faults& faults, const json& o, const std::string& path, const char* key, PerLevel<float>& into) {
    const json* list = ReadArray(faults, o, path, key, true);
    if (!list) return;
    // With a wrong count nothing is stored at all, because entries are matched to levels by
    // position.
    if (list->size() != kGunLevels) {
        faults.Add(Key(path, key), "needs one entry per level: 5, not " + std::to_string(list->size()));
        return;
    }
    for (std::size_t i = 0; i < kGunLevels; ++i) {
        // An unreadable entry becomes 1, which passes the check below, so it gets one fault and
        // not two.
        into[i] = static_cast<float>(AsNumber(faults, (*list)[i], Index(Key(path, key), i)).value_or(1));
        if (!(into[i] > 0)) faults.Add(Index(Key(path, key), i), "must be above 0");
    }
}

void ReadGuns(Faults& faults, const json& doc, ItemContent& c) {
    if (const json* o = Part(faults, doc, "cannon")) {
        ReadLevels(faults, *o, "cannon", "damage", c.cannon.damage);
        ReadLevels(faults, *o, "cannon", "range", c.cannon.range);
        c.cannon.shells = Count(faults, *o, "cannon", "shells", 1, kMaxShells);
        c.cannon.speedMoveShell = Positive(faults, *o, "cannon", "speedMoveCartrigde", 5);
        c.cannon.shellRadius = Positive(faults, *o, "cannon", "shellRadius", 0.9f);
    }
    if (const json* o = Part(faults, doc, "heavyGun")) {
        HeavyGunData& g = c.heavyGun;
        // Zero is allowed and leaves the heavy gun with an empty list of loading pictures.
        g.loadingFrames = Count(faults, *o, "heavyGun", "loadingFrames", 0, 600);
        g.shotLength = Positive(faults, *o, "heavyGun", "shotLength", g.shotLength);
        g.shotWidth = Positive(faults, *o, "heavyGun", "shotWidth", g.shotWidth);
        g.shotKeySeconds = Positive(faults, *o, "heavyGun", "shotKeySeconds", g.shotKeySeconds);
        g.shotSeconds = Positive(faults, *o, "heavyGun", "shotSeconds", g.shotSeconds);
        // The key moment lies inside the shot; it may fall exactly on the end.
        if (g.shotKeySeconds > g.shotSeconds) faults.Add("heavyGun.shotKeySeconds", "must not be after the shot's end (shotSeconds)");
    }
    if (const json* o = Part(faults, doc, "cutter")) {
        CutterData& k = c.cutter;
        k.timeWaitForGun = Number(faults, *o, "cutter", "timeWaitForGun", k.timeWaitForGun);
        if (k.timeWaitForGun < 0) faults.Add("cutter.timeWaitForGun", "must not be negative");
        k.damage = Positive(faults, *o, "cutter", "damage", 0);
        k.speedMove = Positive(faults, *o, "cutter", "speedMove", k.speedMove);
        k.speedRotate = Positive(faults, *o, "cutter", "speedRotate", k.speedRotate);
        k.rdEfx = Number(faults, *o, "cutter", "rdEfx", k.rdEfx);
        if (k.rdEfx < 0) faults.Add("cutter.rdEfx", "must not be negative");
        k.trails = Count(faults, *o, "cutter", "trails", 0, kMaxTrails);
    }
}

}  // namespace

ItemContent LoadItems(const std::filesystem::path& file) {
    Faults faults(file.generic_string());
    const auto doc = ReadJson(faults, file);
    // Must come before `doc` is dereferenced: a file that can't be read or parsed leaves nothing
    // to look into.
    faults.ThrowIfAny();
    if (!IsObject(faults, *doc, "")) faults.ThrowIfAny();
    ItemContent c;
    ReadEntries(faults, *doc, c);
    if (const json* bar = Part(faults, *doc, "bar")) c.slideSeconds = Positive(faults, *bar, "bar", "slideSeconds", 0.3f);
    ReadBombs(faults, *doc, c);
    ReadAirStrike(faults, *doc, "airStrike", c.airStrike);
    ReadAirStrike(faults, *doc, "heavyAirStrike", c.heavyAirStrike);
    ReadSweep(faults, *doc, "freezeSweep", c.freezeSweep);
    ReadSweep(faults, *doc, "destroySweep", c.destroySweep);
    ReadGuns(faults, *doc, c);
    // Throws the faults of all sections together, and keeps a partly filled struct from being
    // returned.
    faults.ThrowIfAny();
    return c;
}

// The loaded content is dropped. ContentError alone becomes a list; another kind of exception
// passes through to the caller.
std::vector<ContentFault> ValidateItems(const std::filesystem::path& file) {
    try {
        LoadItems(file);
    } catch (const ContentError& e) {
        return e.faults();
    }
    return {};
}
