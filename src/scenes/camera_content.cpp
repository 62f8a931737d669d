/*
 * Reads the camera's zoom limits from a JSON file and gathers the faults, so that one ContentError
 * reports both fields; ValidateCamera runs the same load and returns those faults.
 */
#include "scenes/camera_content.h"

#include "scenes/json_fields.h"

using namespace json_fields;

CameraContent LoadCamera(const std::filesystem::path& file) {
    Faults faults(file.generic_string());
    const auto doc = ReadJson(faults, file);
    faults.ThrowIfAny();
    if (!IsObject(faults, *doc, "")) faults.ThrowIfAny();
    CameraContent camera;
    const auto widest = ReadNumber(faults, *doc, "", "maxZoomSize", true);
    const auto closest = ReadNumber(faults, *doc, "", "minZoomSize", false);
    // Written as a negated comparison so that a NaN fails too.
    if (closest && !(*closest > 0)) faults.Add("minZoomSize", "must be above 0");
    if (closest && *closest > 0) camera.minZoomSize = static_cast<float>(*closest);
    // Compares with the limit in force, which is CameraContent's default when minZoomSize is
    // absent or rejected.
    if (widest && !(*widest > camera.minZoomSize))
        faults.Add("maxZoomSize", "must be above minZoomSize");
    if (widest) camera.maxZoomSize = static_cast<float>(*widest);
    faults.ThrowIfAny();
    return camera;
}

std::vector<ContentFault> ValidateCamera(const std::filesystem::path& file) {
    try {
        LoadCamera(file);
    } catch (const ContentError& e) {
        return e.faults();
    }
    return {};
}
