#pragma once

#include "platform/component.h"
#include "platform/routine.h"

// A picture that travels once along one of the enemy roads, after a random wait, then hides.
class RoadDecoration : public engine::Behaviour<RoadDecoration> {
public:
    static constexpr float kLongestWait = 10;  // seconds before it sets off, at most

    float speedMove = 0;
    float speedRotate = 0;
    engine::RoutineHandle moveRoutine;
    float speedOld = 0;

    void Start() override;
    // As for moving land: a speed below 0.01 stops it, the same speed again changes nothing.
    void SetSpeed(float speed);

private:
    engine::Routine Travel(int path, float speed);
};
