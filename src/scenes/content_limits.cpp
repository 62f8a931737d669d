/*
 * Reads limits.json into a ContentLimits whose defaults double as the ceilings: each field starts
 * at its default and is replaced only by a value from 1 up to it. A file that cannot be read or is
 * not an object ends the load at once, while faults in single fields are gathered and thrown
 * together after the last one.
 */
#include "scenes/content_limits.h"

#include <type_traits>

#include "scenes/json_fields.h"

using namespace json_fields;

namespace {

// A required limit from 1 to the program's own ceiling.
template <class T>
void ReadLimit(Faults& faults, const json& doc, const char* key, T& limit) {
    // Taken before anything is written: a default of 200 accepts 1 to 200, and 201 is a fault that
    // leaves 200 in place.
    const T ceiling = limit;
    const auto read = Read<T>(faults, doc, "", key, true, [](Faults& f, const json& v, const std::string& path) {
        if constexpr (std::is_integral_v<T>) return AsInt(f, v, path);
        else return AsNumber(f, v, path);
    });
    if (!read) return;
    if (*read < 1 || *read > ceiling) {
        faults.Add(key, "must be from 1 to " + Number(ceiling));
        return;
    }
    limit = *read;
}

}  // namespace

ContentLimits LoadContentLimits(const std::filesystem::path& file) {
    Faults faults(file.generic_string());
    const auto doc = ReadJson(faults, file);
    faults.ThrowIfAny();
    if (!IsObject(faults, *doc, "")) faults.ThrowIfAny();
    ContentLimits limits;
    ReadLimit(faults, *doc, "maxCoordinate", limits.maxCoordinate);
    ReadLimit(faults, *doc, "maxRoadPoints", limits.maxRoadPoints);
    ReadLimit(faults, *doc, "maxRoadLength", limits.maxRoadLength);
    ReadLimit(faults, *doc, "maxRoads", limits.maxRoads);
    ReadLimit(faults, *doc, "maxStartMoney", limits.maxStartMoney);
    ReadLimit(faults, *doc, "maxGetMoney", limits.maxGetMoney);
    ReadLimit(faults, *doc, "maxHealth", limits.maxHealth);
    faults.ThrowIfAny();
    return limits;
}
