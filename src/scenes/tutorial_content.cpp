/*
 * Reads the tutorial's JSON file into TutorialContent, checking shape and ranges. Helpers record a
 * fault and return a fallback instead of stopping, so one load can report many faults together.
 * LoadTutorial throws early when there is no document or no top-level object to read, and again at
 * the end, so the fallbacks of a faulty file do not reach a caller. ValidateTutorial runs the same
 * load and returns the faults as a list.
 */
#include "scenes/tutorial_content.h"

#include <utility>

#include "scenes/json_fields.h"

using namespace json_fields;

namespace {

std::optional<engine::Vector3> AsPoint(Faults& faults, const json& value, const std::string& path) {
    const json* list = AsArray(faults, value, path);
    if (!list) return std::nullopt;
    if (list->size() != 2) {
        faults.Add(path, "needs two numbers, x and y");
        return std::nullopt;
    }
    // Both coordinates are read before either is tested, so two bad ones give two faults.
    const auto x = AsNumber(faults, (*list)[0], Index(path, 0));
    const auto y = AsNumber(faults, (*list)[1], Index(path, 1));
    if (!x || !y) return std::nullopt;
    return engine::Vector3{static_cast<float>(*x), static_cast<float>(*y), 0};
}

engine::Vector3 Point(Faults& faults, const json& o, const char* key) {
    const json* value = Member(faults, o, "", key, true);
    return value ? AsPoint(faults, *value, key).value_or(engine::Vector3{}) : engine::Vector3{};
}

std::vector<engine::Vector3> Points(Faults& faults, const json& o, const char* key) {
    std::vector<engine::Vector3> points;
    const json* list = ReadArray(faults, o, "", key, true);
    if (!list) return points;
    if (list->empty()) faults.Add(key, "needs at least one point");
    // A bad point still takes a slot, as the origin, so that the later length check against the
    // other list is not thrown off.
    for (std::size_t i = 0; i < list->size(); ++i)
        points.push_back(AsPoint(faults, (*list)[i], Index(key, i)).value_or(engine::Vector3{}));
    return points;
}

// A number at least `least` (above it when `strictly`), or the fallback with a fault.
float Bounded(Faults& faults, const json& o, const std::string& path, const char* key, float fallback, float least,
              bool strictly) {
    const auto v = ReadNumber(faults, o, path, key, true);
    if (!v) return fallback;
    // Written as negated comparisons so that a NaN fails too. With `least` 0, a value of 0 passes
    // when not strict and is refused when strict.
    if (strictly ? !(*v > least) : !(*v >= least)) {
        faults.Add(Key(path, key), std::string("must be ") + (strictly ? "above " : "at least ") + Number(least));
        return fallback;
    }
    return static_cast<float>(*v);
}

// A delay may be 0, whereas a period, the time between repeats, has to be above it.
float Delay(Faults& f, const json& o, const char* key, float fallback) { return Bounded(f, o, "timings", key, fallback, 0, false); }
float Period(Faults& f, const json& o, const char* key, float fallback) { return Bounded(f, o, "timings", key, fallback, 0, true); }

TutorialTimings Timings(Faults& faults, const json& doc) {
    TutorialTimings t;
    const json* o = Member(faults, doc, "", "timings", true);
    if (!o || !IsObject(faults, *o, "timings")) return t;
    // `t` starts with the struct's defaults, and each field is passed as its own fallback, so a
    // faulty value leaves the default in place.
    t.upgradeHand = Delay(faults, *o, "upgradeHand", t.upgradeHand);
    t.hellFireHand = Delay(faults, *o, "hellFireHand", t.hellFireHand);
    t.targetHand = Delay(faults, *o, "targetHand", t.targetHand);
    t.itemHand = Delay(faults, *o, "itemHand", t.itemHand);
    t.nextItemLesson = Delay(faults, *o, "nextItemLesson", t.nextItemLesson);
    t.addGunFirst = Delay(faults, *o, "addGunFirst", t.addGunFirst);
    t.addGunEvery = Period(faults, *o, "addGunEvery", t.addGunEvery);
    t.itemWatchFirst = Delay(faults, *o, "itemWatchFirst", t.itemWatchFirst);
    t.itemWatchEvery = Period(faults, *o, "itemWatchEvery", t.itemWatchEvery);
    t.airStrikeWatchFirst = Delay(faults, *o, "airStrikeWatchFirst", t.airStrikeWatchFirst);
    t.airStrikeWatchEvery = Period(faults, *o, "airStrikeWatchEvery", t.airStrikeWatchEvery);
    return t;
}

TutorialThresholds Thresholds(Faults& faults, const json& doc) {
    TutorialThresholds t;
    t.secondItemHitPoints = Bounded(faults, doc, "", "secondItemHitPoints", t.secondItemHitPoints, 0, false);
    t.airStrikeHitPoints = Bounded(faults, doc, "", "airStrikeHitPoints", t.airStrikeHitPoints, 0, false);
    const json* o = Member(faults, doc, "", "addGun", true);
    if (!o || !IsObject(faults, *o, "addGun")) return t;
    // The cast drops the fraction, so 120.9 becomes 120. The fallback is written out here, not
    // taken from `t` like the others.
    t.addGunMinMoney = static_cast<int>(Bounded(faults, *o, "addGun", "minMoney", 120, 0, false));
    t.addGunRadius = Bounded(faults, *o, "addGun", "radius", t.addGunRadius, 0, true);
    const json* list = ReadArray(faults, *o, "addGun", "hitPoints", true);
    if (!list) return t;
    if (list->size() != t.addGunHitPoints.size()) {
        // The size comes from the array but "0 to 4" is fixed text, so changing the array's length
        // means changing this message.
        faults.Add("addGun.hitPoints", "needs " + std::to_string(t.addGunHitPoints.size()) +
                                           " numbers, one for 0 to 4 guns in play");
        return t;
    }
    for (std::size_t i = 0; i < list->size(); ++i)
        if (const auto v = AsNumber(faults, (*list)[i], Index("addGun.hitPoints", i))) t.addGunHitPoints[i] = static_cast<float>(*v);
    return t;
}

}  // namespace

TutorialContent LoadTutorial(const std::filesystem::path& file) {
    Faults faults(file.generic_string());
    const auto doc = ReadJson(faults, file);
    // Stops before `*doc` is used, as an unreadable file leaves nothing to dereference.
    faults.ThrowIfAny();
    if (!IsObject(faults, *doc, "")) faults.ThrowIfAny();
    TutorialContent t;
    t.watchPoint = Point(faults, *doc, "watchPoint");
    t.checkPoints = Points(faults, *doc, "checkPoints");
    t.handWalkEnds = Points(faults, *doc, "handWalkEnds");
    // Compared just when both lists have points; an empty list already has its own fault, and a
    // length mismatch would add nothing to it.
    if (!t.checkPoints.empty() && !t.handWalkEnds.empty() && t.handWalkEnds.size() != t.checkPoints.size())
        faults.Add("handWalkEnds", "needs one point per check point");
    t.openItemBarPlace = Point(faults, *doc, "openItemBarPlace");
    t.radiusCheckEnemy = Bounded(faults, *doc, "", "radiusCheckEnemy", t.radiusCheckEnemy, 0, true);
    t.speedMoveHand = Bounded(faults, *doc, "", "speedMoveHand", t.speedMoveHand, 0, true);
    t.airStrikeHandScale = Bounded(faults, *doc, "", "airStrikeHandScale", t.airStrikeHandScale, 0, true);
    if (const auto at = ReadInt(faults, *doc, "", "airStrikeCheckPoint", true)) {
        // With three check points, 0 to 2 pass and 3 is a fault. When the list is empty the index
        // is stored unchecked, but the list's own fault makes the last ThrowIfAny discard it.
        const bool known = *at >= 0 && static_cast<std::size_t>(*at) < t.checkPoints.size();
        if (!known && !t.checkPoints.empty()) {
            faults.Add("airStrikeCheckPoint", "must be the index of a check point");
        } else {
            t.airStrikeCheckPoint = *at;
        }
    }
    t.timings = Timings(faults, *doc);
    t.thresholds = Thresholds(faults, *doc);
    faults.ThrowIfAny();
    return t;
}

std::vector<ContentFault> ValidateTutorial(const std::filesystem::path& file) {
    try {
        LoadTutorial(file);
    } catch (const ContentError& e) {
        // Exceptions other than ContentError pass through to the caller; an empty result means the
        // file loaded.
        return e.faults();
    }
    return {};
}
