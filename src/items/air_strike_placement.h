#pragma once

#include "guns/placement_ghost.h"

// The air strike's placement: dragged like a gun's ghost, released over any point of the map, it
// sends its helicopter in from the map edge away from that point.
class AirStrikePlacement : public engine::Behaviour<AirStrikePlacement, PlacementGhost> {
public:
    // Half the height of the map background; the map is centred on the origin.
    static constexpr float kMapBackgroundHeight = 5.12f;

    float mapBackgroundHeight = kMapBackgroundHeight;

    void Start() override;
    void PlaceGun(const engine::Vector3& posMouse) override;
    engine::Vector3 PosFlightAppear(const engine::Vector3& target) const;
};
