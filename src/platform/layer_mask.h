#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// A set of object layers (0..31) as bits. The layer names are fixed in layer_mask.cpp.
struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return {~0u}; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1u) != 0; }

    // The layer of a name; -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for a layer with no name.
    static std::string_view LayerToName(int layer);
    // The layers of these names; names no layer has add nothing.
    template <class... Names>
    static LayerMask GetMask(const Names&... names) {
        return {(BitOf(names) | ... | 0u)};
    }

private:
    static std::uint32_t BitOf(std::string_view name);
};

}  // namespace engine
