#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/routine.h"

// The road arrows that glide along every road at the start of a map to show where enemies come
// from. The authored arrow makes the moving copies; the copies only move.
class RoadArrows : public engine::Behaviour<RoadArrows> {
public:
    engine::Ref<engine::GameObject> obj_RoadArrows;
    float speedRotation = 8;
    int speedMove = 6;
    int numberRowInOneRoad = 3;
    bool isCreatedNew = false;

    void Start() override;
    void RemapRefs(const engine::ObjectMap& map) override { map.Remap(obj_RoadArrows); }

private:
    engine::Routine SendArrows();
    engine::Routine MoveAlong(int path);
    void SendArrow(int path);
    void TurnToward(float degrees);
    void ShowPicture(bool shown);
};
