#include "platform/layer_mask.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// The one table of layer names. Layers without a name here are unused.
constexpr std::array<std::pair<int, std::string_view>, 8> kLayers{{
    {0, "Default"},
    {5, "UI"},
    {8, "Enemy"},          // enemies that guns may target
    {9, "Slow"},           // the slow gun's beam
    {10, "FireCreacker"},  // guns in play
    {11, "Land"},          // land pieces where guns and items may stand
    {12, "EnemyDead"},     // dying enemies, searched by nothing
    {13, "Ground"},        // the rest of the map's ground
}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [layer, layerName] : kLayers)
        if (layerName == name) return layer;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    for (const auto& [number, name] : kLayers)
        if (number == layer) return name;
    return {};
}

std::uint32_t LayerMask::BitOf(std::string_view name) {
    const int layer = NameToLayer(name);
    return layer < 0 ? 0u : 1u << layer;
}

}  // namespace engine
