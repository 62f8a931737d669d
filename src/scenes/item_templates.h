#pragma once

#include <string>

#include "platform/engine.h"
#include "scenes/gun_templates.h"
#include "scenes/item_content.h"

struct GameContent;

// The inactive templates the item bar and the buy bar's last two slots copy, and the item bar.

// A drop placement ("BombCalledFirst") carrying the mine "Item1".
engine::GameObject* BuildMineTemplate(const MineData& mine);
// A drop placement carrying the growing-blast bomb "Item2", with its picture and blast effect.
engine::GameObject* BuildGrowingBombTemplate(const GrowingBombData& bomb);
// A drop placement carrying the time bomb "Bomb" of the seventh slot.
engine::GameObject* BuildTimeBombTemplate(const TimeBombData& bomb);
// An air-strike placement ("FlyCallFirst") whose helicopter, named `helicopterName`, carries its
// shells "Shell0".. and a shadow.
engine::GameObject* BuildAirStrikeTemplate(const AirStrikeData& strike, const std::string& helicopterName);
// A sweep named `name` ("SlowAll" or "DesAllEnemy") with its end point.
engine::GameObject* BuildSweepTemplate(const SweepData& sweep, const std::string& name);
// Land placements ("Item78CallFirst") of the item-7 gun "Item7" and the item-8 pedestal "item8_Pedestal".
engine::GameObject* BuildHeavyGunTemplate(const HeavyGunData& gun);
engine::GameObject* BuildPedestalTemplate(const CutterData& cutter);

// The item bar in the HUD's region, just above the buy bar: a toggle "ButtonItemBar" and a panel
// "ItemBar" (hidden to the left) holding the shop button "ButtonItemShop" and "ButtonItem1".."8",
// each with its stock label "Count" and gift marker "Gift". Also the scene object "posHellfire".
void BuildItemBar(engine::Engine& e, const GameContent& content);
