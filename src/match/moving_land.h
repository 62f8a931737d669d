#pragma once

#include "match/moving_land_settings.h"
#include "platform/component.h"
#include "platform/routine.h"

// A piece of land that shuttles along a path of the moving land's network, spins or rocks, from
// the moment it starts, in game time. Guns standing on it ride along (they anchor to it).
class MovingLand : public engine::Behaviour<MovingLand> {
public:
    static constexpr float kEndWait = 2;  // seconds at each end of the path and before the first pass
    static constexpr float kSlowest = 0.01f;  // speeds below this stop the travel

    int roadIndex = 0;
    bool isMove = false;
    float speedMove = 0;
    float speedRotate = 0;  // the travel's turn factor; the spin's acceleration
    MovingLandSettings rotateLand;
    engine::RoutineHandle moveRoutine;
    float speedOld = 0;

    void RemapRefs(const engine::ObjectMap& map) override;
    void Start() override;
    // Travels at this speed on a path drawn anew; the same speed again changes nothing, one below
    // the slowest stops the land where it is.
    void SetSpeed(float speed);

private:
    engine::Routine Travel(int path, float speed);
    engine::Routine Spin();
    engine::Routine Rock();
    engine::Routine PassOver(int path, float speed, bool forward);
    void PlaceShadows();
};

// One point of a path: the piece goes there and turns toward the path's heading by the factor.
void StepAlongPath(engine::GameObject& piece, const engine::Vector3& point, float heading, float turnFactor);
