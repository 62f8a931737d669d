/*
 * Tests the path from map and wave files to roads a match can use. Small maps are assembled as
 * text, written to a temporary folder and loaded, and the result is compared with world positions
 * worked out by hand; the shipped maps are loaded as well, and some are built into game objects
 * and run for a frame in a headless engine. The larger part feeds in broken, oversized or
 * unreadable files and expects a ContentError whose faults name the file, the JSON path and the
 * reason.
 */
#include "scenes/map_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "match/enemy_roads.h"
#include "match/land_roads.h"
#include "match/road_path.h"
#include "platform/box_collider2d.h"
#include "platform/headless/headless_runner.h"
#include "platform/layer_mask.h"
#include "platform/temp_dir.h"
#include "scenes/game_content.h"
#include "scenes/json_fields.h"
#include "scenes/map_template.h"

using engine::GameObject;
using engine::HeadlessRunner;
using engine::Vector3;

namespace {

// Built from the source folder that the build passes in as a macro, so the tests find the content
// from any working directory.
const std::filesystem::path kContent = std::filesystem::path(ROADGUARD_SOURCE_DIR) / "content";

// Creates the parent folders, so a name may contain maps/ or waves/. The stream is a temporary
// that closes at the end of its statement, so the text is on disk before the path is returned.
std::filesystem::path Write(const TempDir& dir, const std::string& name, const std::string& text) {
    const auto path = dir / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return path;
}

// Polyline points are relative to the object's x and y, so the default road runs from pixel (50,
// 25) to (150, 75). The extra text is pasted in as raw JSON members, without a leading comma.
std::string Road(const std::string& extra, const std::string& polyline = R"([{"x":0,"y":0},{"x":100,"y":50}])") {
    return R"({"name":"r","x":50,"y":25,"polyline":)" + polyline + (extra.empty() ? "" : "," + extra) + "}";
}

// Starts with a comma because MapText pastes it directly after the roads layer.
const std::string kOneGunPlace = R"(,{"type":"objectgroup","name":"gunPlaces","objects":[{"x":100,"y":50}]})";

// A Tiled map of 200 x 100 px, so world x runs from -1 to 1 and y from -0.5 to 0.5, with one gun
// place after the other layers.
std::string MapText(const std::string& objects,
                    const std::string& properties = R"({"name":"startMoney","type":"int","value":300})",
                    const std::string& extraLayers = "", const std::string& gunPlaces = kOneGunPlace) {
    // The roads layer comes first, so its faults are found under layers[0] and those of the first
    // pasted layer under layers[1]. Both layer arguments must be empty or start with a comma, or
    // the text stops being JSON.
    return R"({"type":"map","version":"1.8","width":2,"height":1,"tilewidth":100,"tileheight":100,
               "properties":[)" +
           properties + R"(],"layers":[{"type":"objectgroup","name":"roads","objects":[)" + objects + "]}" +
           extraLayers + gunPlaces + "]}";
}

// x and y come out of float arithmetic and get a tolerance; z is not derived from pixels and must
// match exactly.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_EQ(actual.z, expected.z);
}

// The path must match in full and the message only in part; further faults in the same error do
// not matter.
bool HasFault(const ContentError& e, const std::string& path, const std::string& fragment) {
    for (const ContentFault& f : e.faults())
        if (f.path == path && f.message.find(fragment) != std::string::npos) return true;
    return false;
}

TEST(MapLoader, LoadsMap01WithItsRoadAndEightWaves) {
    const MapContent content = LoadMapContent(kContent, "map01");
    const MapData& map = content.map;
    EXPECT_EQ(map.name, "Map01");
    EXPECT_EQ(map.startMoney, 300);
    EXPECT_EQ(map.arrowSprite, "road_arrow");
    ASSERT_EQ(map.roads.size(), 1u);
    EXPECT_FALSE(map.roads[0].isSea);
    EXPECT_GE(map.roads[0].controlPoints.size(), 4u);
    // World x is (pixel - half width) / 100 and world y is (half height - pixel) / 100. Pixel
    // (-40, 110) gives (-4.72, 1.3), so the road starts 40 px outside the left edge of the map.
    ExpectNear(map.roads[0].position, {(-40 - 432) / 100.0f, (240 - 110) / 100.0f, 0});
    EXPECT_TRUE(map.landRoads.empty());
    ASSERT_EQ(content.waves.dataMap.parameterMap.size(), 8u);
    const WaveEntry& first = content.waves.dataMap.parameterMap[0].enemiesSortedInWave.at(0);
    EXPECT_EQ(first.enemyKind, 1);
    EXPECT_GE(first.numberEnemy, 1);
    EXPECT_GE(first.timeAppearEnemy, 0.25f);
}

TEST(MapLoader, Map01TemplateBuildsOneRoadOfTwentyOnePathsThatFitsTheView) {
    HeadlessRunner run;
    const MapContent content = LoadMapContent(kContent, "map01");
    GameObject* root = BuildMapTemplate(content.map);
    EXPECT_EQ(root->name(), "Map01");
    EXPECT_FALSE(root->activeSelf());
    GameObject* network = root->Find("RoundController");
    ASSERT_NE(network, nullptr);
    ASSERT_EQ(network->childCount(), 1);
    GameObject* road = network->GetChild(0);
    ASSERT_NE(road->GetComponent<RoadPath>(), nullptr);
    ASSERT_EQ(road->childCount(), static_cast<int>(content.map.roads[0].controlPoints.size()));
    GameObject* scheduler = root->Find("EnemyMoveController");
    ASSERT_NE(scheduler, nullptr);
    EXPECT_TRUE(scheduler->components().empty()) << "the scene adds the scheduler";
    EXPECT_EQ(root->Find("RoundControllerFireCracker"), nullptr);

    // The template stays inactive and only its copy is switched on. The road paths are read after
    // a frame has run, since the objects of the copy fill them in.
    engine::Object::Instantiate(*root, root->position(), 0)->SetActive(true);
    run.RunFrame();
    ASSERT_EQ(EnemyRoads::roadPaths.size(), 21u);
    const auto& points = EnemyRoads::GetPointOnRoad(0);
    // Takes the points of a path to be 0.0078 units apart, so a length between 12 and 19 means
    // 1539 to 2435 points.
    const float length = static_cast<float>(points.size()) * 0.0078f;
    EXPECT_GT(length, 12);
    EXPECT_LT(length, 19);
    // This road belongs to the template, not to the running copy; the two can be compared because
    // the copy was placed at the template's own position.
    ExpectNear(points.back(), road->GetChild(road->childCount() - 1)->position());
}

TEST(MapLoader, TestMapHasThreeRoadsWithTheSeaLaneLastAndALandLoop) {
    HeadlessRunner run;
    const MapContent content = LoadMapContent(kContent, "test_three_roads");
    ASSERT_EQ(content.map.roads.size(), 3u);
    EXPECT_TRUE(content.map.roads[2].isSea);
    EXPECT_EQ(content.waves.boats, (std::vector<int>{17, 18}));
    ASSERT_EQ(content.map.landRoads.size(), 1u);

    BuildMapTemplate(content.map)->SetActive(true);
    run.RunFrame();
    // Each road is spread into 21 paths, so three roads give 63. The sea road is the third, which
    // puts its paths at 2 * 21 = 42 up to 62.
    EXPECT_EQ(EnemyRoads::roadPaths.size(), 63u);
    EXPECT_EQ(EnemyRoads::instance->roadSeaIndexMin, 42);
    EXPECT_EQ(EnemyRoads::instance->roadSeaIndexMax, 62);
    ASSERT_EQ(LandRoads::roadPaths.size(), 21u);
    const auto& loop = LandRoads::GetPointOnRoad(0);
    // A land road that is a loop must end where it begins.
    ExpectNear(loop.front(), loop.back());
}

TEST(MapLoader, TheCampaignIsThirtySevenMapsAndTheBonusMapEachWithStartingCashAndGunPlaces) {
    const GameContent content = LoadGameContent(kContent);
    ASSERT_EQ(content.maps.size(), 38u);
    int withTunnels = 0, withSea = 0;
    for (const MapContent& m : content.maps) {
        EXPECT_GT(m.map.startMoney, 0) << m.map.name;
        EXPECT_GE(m.map.gunPlaces.size(), 6u) << m.map.name;
        EXPECT_LE(m.map.gunPlaces.size(), 12u) << m.map.name;
        // Holds in both directions: Map38 must be marked as the bonus map, and no other map may
        // be.
        EXPECT_EQ(m.map.isMapBonus, m.map.name == "Map38") << m.map.name;
        // The bool adds 0 or 1, so this counts the maps that have a tunnel, not the tunnels; the
        // next line counts maps with a sea road in the same way.
        withTunnels += !m.map.tunnels.empty();
        withSea += std::any_of(m.map.roads.begin(), m.map.roads.end(), [](const RoadData& r) { return r.isSea; });
    }
    EXPECT_FALSE(content.maps.back().map.landRoads.empty()) << "the bonus map's moving land has its roads";
    EXPECT_GT(withTunnels, 0);
    EXPECT_GT(withSea, 0);
}

TEST(MapLoader, PixelsBecomeWorldUnitsAroundTheMapCentreWithYUp) {
    TempDir dir;
    // Sits on pixel (100, 50), the centre of the map, so its world position is (0, 0). Its second
    // point lies 100 px to the right before the turn and straight below after it.
    const std::string rotated = R"({"x":100,"y":50,"rotation":90,"polyline":[{"x":0,"y":0},{"x":100,"y":0}]})";
    // Offsets add up through the nesting: 10 px in x, and -20 + 5 = -15 px in y. The road at (50,
    // 25) therefore lands on pixel (60, 10), which is (-0.4, 0.4) in world units.
    const std::string grouped = R"(,{"type":"group","offsetx":10,"offsety":-20,"layers":[{"type":"objectgroup",
        "name":"landRoads","offsety":5,"objects":[)" +
                                Road("") + "]}]}";
    const MapData map = LoadMap(
        Write(dir, "maps/m.tmj", MapText(Road("") + "," + rotated, R"({"name":"startMoney","value":0})", grouped)));
    ASSERT_EQ(map.roads.size(), 2u);
    ExpectNear(map.roads[0].position, {-0.5f, 0.25f, 0});
    // Control points are relative to the road, so only the scale and the flip of y apply: (100,
    // 50) px becomes (1, -0.5).
    ExpectNear(map.roads[0].controlPoints[1], {1, -0.5f, 0});
    ExpectNear(map.roads[1].position, {0, 0, 0});
    ExpectNear(map.roads[1].controlPoints[1], {0, -1, 0});  // a quarter turn clockwise on screen
    // The second road has no name in the file and is given one from its index, counted from 0.
    EXPECT_EQ(map.roads[1].name, "DrawPath1");
    ASSERT_EQ(map.landRoads.size(), 1u);
    ExpectNear(map.landRoads[0].position, {-0.4f, 0.4f, 0});
}

TEST(MapLoader, AcceptsEitherClassKeyAndIgnoresWhatItDoesNotKnow) {
    const std::string unknown = R"({"name":"startMoney","value":5},{"name":"music","type":"string","value":"x"},
                                   {"name":"spawn","type":"class","value":{"a":1}})";
    // The object in the unknown layer has no position, and that must raise no fault: layers with
    // other names are not checked as roads are.
    const std::string otherLayer = R"(,{"type":"objectgroup","name":"palms","objects":[{"class":"Palm"}]},
                                      {"type":"tilelayer","name":"ground","data":[1,2]})";
    // Each spelling is pasted into the road together with an unknown property, and neither may
    // cost the map its road or its starting money.
    for (const std::string cls :
         {R"("type":"road")", R"("class":"road")", R"("type":"")", R"("class":"","type":"road")"}) {
        TempDir dir;
        const MapData map =
            LoadMap(Write(dir, "maps/m.tmj",
                          MapText(Road(cls + R"(,"properties":[{"name":"speed","value":3}])"), unknown, otherLayer)));
        ASSERT_EQ(map.roads.size(), 1u) << cls;
        EXPECT_EQ(map.startMoney, 5);
    }
}

TEST(MapLoader, TheBonusMapsMovingLandAndItsPictureSize) {
    const MapData map = LoadMap(kContent / "maps" / "map38.tmj");
    EXPECT_EQ(map.pixelWidth, 1088);
    EXPECT_EQ(map.pixelHeight, 608);
    ASSERT_EQ(map.movingLand.size(), 2u);
    const MovingLandData& travelling = map.movingLand[0];
    EXPECT_TRUE(travelling.isMove);
    EXPECT_EQ(travelling.roadIndex, 0);
    EXPECT_FLOAT_EQ(travelling.speedMove, 2);
    // The travelling piece has to lie at the start of the road it follows. Control points are
    // relative, so the road's position is added to get the world point.
    ExpectNear(travelling.box.centre, map.landRoads[0].position + map.landRoads[0].controlPoints[0]);
    const MovingLandData& rocking = map.movingLand[1];
    EXPECT_FALSE(rocking.isMove);
    EXPECT_FLOAT_EQ(rocking.angleMax, 14);
    EXPECT_FLOAT_EQ(rocking.rockSpeed, 0.25f);
    HeadlessRunner run;
    GameObject* land = BuildMapTemplate(map)->Find("Land");
    // The fixed land areas and the two moving ones are children of the same object.
    EXPECT_EQ(land->childCount(), static_cast<int>(map.land.size() + 2)) << "guns may stand on moving land too";
    EXPECT_NE(land->Find("MovingLand1/Area"), nullptr);
}

TEST(MapLoader, TunnelsBecomeSubwayTriggerBoxesOnTheDefaultLayer) {
    HeadlessRunner run;
    TempDir dir;
    // The first box is centred on pixel (20 + 30, 10 + 20) = (50, 30), which is (-0.5, 0.2) in the
    // world. The second turns about its corner (100, 0): its centre, 20 px right and 10 px down,
    // moves to 10 px left and 20 px down, so pixel (90, 20) becomes (-0.1, 0.3).
    const std::string tunnels = R"(,{"type":"objectgroup","name":"tunnels","objects":[
        {"name":"Underpass","x":20,"y":10,"width":60,"height":40},
        {"x":100,"y":0,"width":40,"height":20,"rotation":90}]})";
    const MapData map = LoadMap(Write(dir, "maps/m.tmj", MapText(Road(""), R"({"name":"startMoney","value":0})", tunnels)));
    ASSERT_EQ(map.tunnels.size(), 2u);
    EXPECT_EQ(map.tunnels[0].name, "Underpass");
    ExpectNear(map.tunnels[0].centre, {-0.5f, 0.2f, 0});
    EXPECT_FLOAT_EQ(map.tunnels[0].width, 0.6f);
    EXPECT_FLOAT_EQ(map.tunnels[0].height, 0.4f);
    EXPECT_EQ(map.tunnels[1].name, "Tunnel1");
    ExpectNear(map.tunnels[1].centre, {-0.1f, 0.3f, 0});  // turned a quarter about its top-left corner
    // The file counts rotation clockwise with y down; with y up the same turn has the opposite
    // sign.
    EXPECT_FLOAT_EQ(map.tunnels[1].rotation, -90);
    EXPECT_TRUE(map.land.empty());

    GameObject* group = BuildMapTemplate(map)->Find("Tunnels");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->childCount(), 2);
    for (GameObject* tunnel : group->children()) {
        EXPECT_EQ(tunnel->name(), "Subway") << "enemies recognise tunnels by this name";
        EXPECT_EQ(tunnel->layer, engine::LayerMask::NameToLayer("Default"));
        const auto* box = tunnel->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
    }
    EXPECT_FLOAT_EQ(group->GetChild(0)->GetComponent<engine::BoxCollider2D>()->size.get().x, 0.6f);
    ExpectNear(group->GetChild(0)->localPosition(), map.tunnels[0].centre);

    const MapData plain = LoadMap(Write(dir, "maps/plain.tmj", MapText(Road(""))));
    EXPECT_EQ(BuildMapTemplate(plain)->Find("Tunnels"), nullptr) << "no group without tunnels";
}

// One faulty file: the path is the exact JSON path of the fault expected, the message a piece of
// its text, and the name only labels a failure.
struct BrokenCase {
    const char* name;
    std::string text;
    std::string path;
    std::string message;
};

// Each broken text, loaded from its own file, fails naming the file and the field of the fault.
template <std::size_t N, class Load>
void ExpectFaults(const BrokenCase (&cases)[N], const std::string& name, Load load) {
    // Every case gets its own folder, so nothing written for one can be picked up by another.
    for (const BrokenCase& c : cases) {
        TempDir dir;
        const auto file = Write(dir, name, c.text);
        try {
            load(file);
            // Reached only when the load did not throw. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const ContentError& e) {
            EXPECT_TRUE(HasFault(e, c.path, c.message)) << c.name << ":\n" << e.what();
            // The text of the exception must also carry file, path and reason in this form, since
            // that is what a person editing the content gets to read.
            EXPECT_NE(std::string(e.what()).find(file.generic_string() + ": " + c.path + ": "), std::string::npos)
                << c.name << ":\n"
                << e.what();
        }
    }
}

TEST(MapLoader, BrokenMapsNameTheFileAndTheFieldOfEachFault) {
    // Sea paths are kept as one range from a lowest to a highest index, so a land road between two
    // sea roads would fall inside that range and has to be refused.
    const std::string sea = R"("properties":[{"name":"isSea","type":"bool","value":true}])";
    // Cases that need another map size or no layers at all spell out the whole file, because
    // MapText fixes both. In the others the road is layers[0] and a pasted layer is layers[1].
    const BrokenCase cases[] = {
        {"not JSON", R"({"width": 2,)", "$", "not valid JSON"},
        {"not an object", "[]", "$", "must be an object"},
        {"no layers",
         R"({"width":2,"height":1,"tilewidth":100,"tileheight":100,"properties":[{"name":"startMoney","value":1}]})",
         "layers", "missing field"},
        {"one-point road", MapText(Road("", R"([{"x":0,"y":0}])")), "layers[0].objects[0].polyline",
         "a road needs at least 2 points"},
        {"point without y", MapText(Road("", R"([{"x":0,"y":0},{"x":4}])")), "layers[0].objects[0].polyline[1].y",
         "missing field"},
        {"isSea as text", MapText(Road(R"("properties":[{"name":"isSea","value":"yes"}])")),
         "layers[0].objects[0].properties[0].value", "must be true or false"},
        {"no startMoney", MapText(Road(""), ""), "properties", "startMoney"},
        {"startMoney as text", MapText(Road(""), R"({"name":"startMoney","value":"300"})"), "properties[0].value",
         "whole number"},
        {"zero width",
         R"({"width":0,"height":1,"tilewidth":100,"tileheight":100,"properties":[{"name":"startMoney","value":1}],
                          "layers":[{"type":"objectgroup","name":"roads","objects":[)" +
             Road("") + "]}]}",
         "width", "must be above 0"},
        {"wrong class", MapText(Road(R"("type":"tunnel")")), "layers[0].objects[0].type", "roads only"},
        {"polygon road", MapText(R"({"x":0,"y":0,"polygon":[{"x":0,"y":0},{"x":1,"y":1}]})"),
         "layers[0].objects[0].polyline", "a road is a polyline"},
        {"no roads", MapText(""), "layers", "no roads"},
        {"flat tunnel",
         MapText(Road(""), R"({"name":"startMoney","value":1})",
                 R"(,{"type":"objectgroup","name":"tunnels","objects":[{"x":0,"y":0,"width":50,"height":0}]})"),
         "layers[1].objects[0]", "a tunnel is a rectangle"},
        {"land road between sea roads", MapText(Road(sea) + "," + Road("") + "," + Road(sea)), "layers[0].objects[1]",
         "between sea roads"},
        {"road of two identical points", MapText(Road("", R"([{"x":5,"y":5},{"x":5,"y":5}])")),
         "layers[0].objects[0].polyline", "a road of zero length"},
        {"no gun places", MapText(Road(""), R"({"name":"startMoney","value":1})", "", ""), "layers",
         "the map has no gun places"},
        {"moving land on no land road",
         MapText(Road(""), R"({"name":"startMoney","value":1})",
                 R"(,{"type":"objectgroup","name":"movingLand","objects":[{"x":0,"y":0,"width":50,"height":50,
                     "properties":[{"name":"isMove","value":true},{"name":"roadIndex","value":0}]}]})"),
         "layers[1].objects[0]", "names no road of the layer \"landRoads\" (it has 0)"},
        {"moving land backwards",
         MapText(Road(""), R"({"name":"startMoney","value":1})",
                 R"(,{"type":"objectgroup","name":"movingLand","objects":[{"x":0,"y":0,"width":50,"height":50,
                     "properties":[{"name":"speedMove","value":-1}]}]})"),
         "layers[1].objects[0].properties[0].value", "must not be below 0"},
        {"decoration without a picture",
         MapText(Road(""), R"({"name":"startMoney","value":1})",
                 R"(,{"type":"objectgroup","name":"decorations","objects":[{"x":0,"y":0,"point":true}]})"),
         "layers[1].objects[0]", "needs the custom property \"sprite\""},
    };
    ExpectFaults(cases, "maps/map07.tmj", [](const std::filesystem::path& f) { LoadMap(f); });
}

// Numbers a match cannot carry: coordinates that would make roads of millions of points, sums of
// money and enemies past an int, a float that cannot hold the value.
TEST(MapLoader, NumbersPastTheLimitsAreFaults) {
    std::string manyPoints = "[";
    // Counts up to and including the limit, which gives 201 points, one too many. They lie 1 px
    // apart, so the road is only 2 units long and breaks no other limit.
    for (int i = 0; i <= ContentLimits{}.maxRoadPoints; ++i)
        manyPoints += (i ? "," : "") + std::string(R"({"x":)") + std::to_string(i) + R"(,"y":0})";
    manyPoints += "]";
    std::string manyRoads;
    // One road more than allowed, 17 in all, each of them valid by itself.
    for (int i = 0; i <= ContentLimits{}.maxRoads; ++i) manyRoads += (i ? "," : "") + Road("");
    const std::string at = "layers[0].objects[0]";
    // Coordinates meet two limits: 1e300 is already refused as a number, while 1e9 passes that
    // check and fails maxCoordinate. The point at 40000 px passes both, but makes a road of 400
    // units. A width of 2147483647 tiles times 100 px would not fit in a 32-bit int.
    const BrokenCase cases[] = {
        {"road point at x = 1e9", MapText(Road("", R"([{"x":0,"y":0},{"x":1e9,"y":0}])")), at + ".polyline[1].x",
         "must be from -100000 to 100000 px (maxCoordinate"},
        {"road point at x = 1e300", MapText(Road("", R"([{"x":0,"y":0},{"x":1e300,"y":0}])")), at + ".polyline[1].x",
         "must be a number from -1000000000 to 1000000000"},
        {"road at y = -1e9", MapText(R"({"x":0,"y":-1e9,"polyline":[{"x":0,"y":0},{"x":1,"y":0}]})"), at + ".y",
         "maxCoordinate"},
        {"layer offset 1e9", MapText(Road(""), R"({"name":"startMoney","value":1})",
                                     R"(,{"type":"group","offsetx":1e9,"layers":[]})"),
         "layers[1].offsetx", "maxCoordinate"},
        {"gun place at 1e300", MapText(Road(""), R"({"name":"startMoney","value":1})", "",
                                       R"(,{"type":"objectgroup","name":"gunPlaces","objects":[{"x":1e300,"y":0}]})"),
         "layers[1].objects[0].x", "must be a number from"},
        {"201 road points", MapText(Road("", manyPoints)), at + ".polyline", "a road of 201 points; at most 200"},
        {"a road 400 units long", MapText(Road("", R"([{"x":0,"y":0},{"x":40000,"y":0}])")), at + ".polyline",
         "a road of 400 units; at most 300"},
        {"17 roads", MapText(manyRoads), "layers", "17 enemy roads; at most 16"},
        {"a map 2147483647 tiles wide",
         R"({"width":2147483647,"height":1,"tilewidth":100,"tileheight":100,"properties":[{"name":"startMoney",
             "value":1}],"layers":[{"type":"objectgroup","name":"roads","objects":[)" +
             Road("") + "]}" + kOneGunPlace + "]}",
         "width", "at most 100000 each way"},
        {"startMoney 2147483647", MapText(Road(""), R"({"name":"startMoney","value":2147483647})"),
         "properties[0].value", "startMoney must be from 0 to 10000000"},
        {"startMoney 1e300", MapText(Road(""), R"({"name":"startMoney","value":1e300})"), "properties[0].value",
         "whole number"},
    };
    ExpectFaults(cases, "maps/map07.tmj", [](const std::filesystem::path& f) { LoadMap(f); });
    // Takes the count as text, so that it can also be 1e300, which no integer parameter could
    // hold.
    auto wave = [](const std::string& count) {
        return R"({"waves":[{"entries":[{"kind":1,"count":)" + count + R"(,"spacing":1}]}]})";
    };
    const BrokenCase waves[] = {
        {"count 2147483647", wave("2147483647"), "waves[0].entries[0].count", "from 1 to 500"},
        {"count 501", wave("501"), "waves[0].entries[0].count", "from 1 to 500"},
        {"count 1e300", wave("1e300"), "waves[0].entries[0].count", "whole number"},
    };
    ExpectFaults(waves, "waves/map07.json", [](const std::filesystem::path& f) { LoadWaves(f); });
}

// Recursion that content could drive as deep as it likes would overflow the stack: a file that
// nests deeper than the loader walks is refused before it is parsed.
TEST(MapLoader, GroupLayersNestedDeeplyAreRefusedAndShallowOnesRead) {
    // Wraps the only gun place in the given number of groups, each shifting it by 1 px. The usual
    // gun layer is left out, so a gun place in the result can only come from the innermost group.
    auto nested = [](int depth) {
        std::string open, close;
        for (int i = 0; i < depth; ++i) {
            open += R"({"type":"group","offsetx":1,"layers":[)";
            close += "]}";
        }
        // substr(1) drops the leading comma of the gun layer, which is the sole element of its
        // group's list here.
        return MapText(Road(""), R"({"name":"startMoney","value":1})", "," + open + kOneGunPlace.substr(1) + close, "");
    };
    TempDir dir;
    const MapData shallow = LoadMap(Write(dir, "maps/shallow.tmj", nested(20)));
    ASSERT_EQ(shallow.gunPlaces.size(), 1u);
    // The gun place at pixel 100 moves to 120, which is (120 - 100) / 100 = 0.2 units right of the
    // centre.
    EXPECT_NEAR(shallow.gunPlaces[0].x, 0.2f, 1e-5) << "twenty offsets of 1 px";
    // Each group nests two levels, an object and a list. Twenty groups come to 45 levels with the
    // layers around and inside them and stay under 64; forty already come to 85.
    for (const int depth : {40, 100000}) {
        try {
            LoadMap(Write(dir, "maps/deep.tmj", nested(depth)));
            ADD_FAILURE() << depth << " deep: loaded";
        } catch (const ContentError& e) {
            EXPECT_TRUE(HasFault(e, "$", "lists and objects nest deeper than 64 levels")) << depth << ": " << e.what();
        }
    }
}

// Every way the file itself can be unreadable is a fault naming it, never an exception of the library.
TEST(MapLoader, FilesThatCannotBeReadAreFaultsNamingThem) {
    TempDir dir;
    // Makes a folder with the name of a map file and, on the way, the maps folder that the link
    // below is put into.
    std::filesystem::create_directories(dir / "maps/folder.tmj");
    // The target is relative to the link's own folder, so the link points to itself and can never
    // be resolved.
    std::filesystem::create_symlink("loop.tmj", dir / "maps/loop.tmj");
    std::string huge = MapText(Road(""));
    // The blanks go in before the closing brace, so the text remains valid JSON and its size is
    // the only reason to refuse it.
    huge.insert(huge.size() - 1, std::string(json_fields::kMaxFileBytes, ' '));
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {"folder.tmj", "is a folder, not a file"},
        {"loop.tmj", "cannot read the file: Too many levels of symbolic links"},
        {"none.tmj", "cannot read the file: No such file or directory"},
        {"huge.tmj", "the file is larger than 4194304 bytes"},
    };
    Write(dir, "maps/huge.tmj", huge);
    for (const auto& c : cases) {
        const auto file = dir / "maps" / c.name;
        try {
            LoadMap(file);
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const ContentError& e) {
            ASSERT_EQ(e.faults().size(), 1u) << e.what();
            // Compares the whole text, including the system's own wording of the error, so nothing
            // else may be added to the fault.
            EXPECT_EQ(e.faults()[0].ToString(), file.generic_string() + ": $: " + c.message);
        }
    }
}

TEST(MapLoader, BrokenWavesNameTheFileAndTheFieldOfEachFault) {
    auto wave = [](const std::string& entries) { return R"({"waves":[{"entries":[)" + entries + "]}]}"; };
    // A count of 300 is allowed for one entry; two waves of it add up to a pool of 600 for the
    // kind, above the limit of 500.
    const std::string big = R"({"kind":1,"count":300,"spacing":1})";
    // A kind may appear once per wave. PoolSizePerKind counts only the first entry of a kind in a
    // wave, so a second one would get no places in the pool.
    const BrokenCase cases[] = {
        {"kind 0", wave(R"({"kind":0,"count":1,"spacing":1})"), "waves[0].entries[0].kind", "from 1 to 18"},
        {"kind 19", wave(R"({"kind":19,"count":1,"spacing":1})"), "waves[0].entries[0].kind", "from 1 to 18"},
        {"kind as text", wave(R"({"kind":"tank","count":1,"spacing":1})"), "waves[0].entries[0].kind", "whole number"},
        {"count 0", wave(R"({"kind":1,"count":0,"spacing":1})"), "waves[0].entries[0].count", "from 1 to 500"},
        {"spacing 0.2", wave(R"({"kind":1,"count":1,"spacing":0.2})"), "waves[0].entries[0].spacing", "at least 0.25"},
        {"no spacing", wave(R"({"kind":1,"count":1})"), "waves[0].entries[0].spacing", "missing field"},
        {"no waves", R"({"waves":[]})", "waves", "at least one wave"},
        {"waves missing", R"({"wave":[]})", "waves", "missing field"},
        {"empty wave", wave(""), "waves[0].entries", "at least one entry"},
        {"kind twice in a wave", wave(R"({"kind":2,"count":1,"spacing":1},{"kind":2,"count":3,"spacing":1})"),
         "waves[0].entries[1].kind", "already has an entry"},
        {"pool over 500", R"({"waves":[{"entries":[)" + big + R"(]},{"entries":[)" + big + "]}]}", "waves",
         "pool of 600"},
        {"boat kind 20", R"({"boats":[17,20],"waves":[{"entries":[{"kind":1,"count":1,"spacing":1}]}]})", "boats[1]",
         "from 1 to 18"},
    };
    ExpectFaults(cases, "waves/map07.json", [](const std::filesystem::path& f) { LoadWaves(f); });
}

TEST(MapLoader, OneLoadReportsEveryFaultOfTheFile) {
    TempDir dir;
    const auto file = Write(dir, "waves/w.json", R"({"waves":[{"entries":[{"kind":0,"count":0,"spacing":1}]},
                                                                {"entries":[{"kind":3,"count":2,"spacing":0.1}]}]})");
    try {
        LoadWaves(file);
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        // The first wave has a bad kind and a bad count, the second a bad spacing. Loading must go
        // on after each of them, and the three faults are joined by two line breaks.
        ASSERT_EQ(e.faults().size(), 3u) << e.what();
        const std::string what = e.what();
        EXPECT_EQ(std::count(what.begin(), what.end(), '\n'), 2);
    }
}

TEST(MapLoader, MissingFilesAndSeaMapsWithoutTwoBoatKindsAreFaults) {
    TempDir dir;
    EXPECT_THROW(LoadMap(dir / "maps/none.tmj"), ContentError);
    const std::string sea = R"("properties":[{"name":"isSea","value":true}])";
    Write(dir, "maps/m.tmj", MapText(Road("") + "," + Road(sea)));
    // Both files are valid by themselves. The fault appears only when they are loaded together,
    // because a map with a sea road needs two boat kinds, and it is reported against the wave
    // file.
    Write(dir, "waves/m.json", R"({"boats":[17],"waves":[{"entries":[{"kind":1,"count":1,"spacing":1}]}]})");
    try {
        LoadMapContent(dir.path(), "m");
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        ASSERT_EQ(e.faults().size(), 1u) << e.what();
        EXPECT_EQ(e.faults()[0].file, (dir / "waves/m.json").generic_string());
        EXPECT_EQ(e.faults()[0].path, "boats");
    }
    try {
        LoadMapContent(dir.path(), "other");
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        // A missing map must not stop the loader from looking at the waves, so one attempt reports
        // both files.
        EXPECT_EQ(e.faults().size(), 2u) << "both files are missing: " << e.what();
        EXPECT_TRUE(HasFault(e, "$", "cannot read the file"));
    }
}

TEST(MapLoader, PoolSizeCountsOnlyTheFirstEntryOfAKindInEachWave) {
    MapWaves data;
    // Kind 1 counts 5 from the first wave, where its later entry of 7 is skipped, and 4 from the
    // second, which makes 9. Kind 2 appears once, with 3.
    data.parameterMap = {{{{1, 5, 1}, {2, 3, 1}, {1, 7, 1}}}, {{{1, 4, 1}}}};
    EXPECT_EQ(PoolSizePerKind(data), (std::map<int, int>{{1, 9}, {2, 3}}));
}

}  // namespace

namespace {

// Found by fuzzing: the JSON reader throws a range error, not a parse error, for such a number.
TEST(MapLoader, ANumberTooLargeForADoubleIsAFaultNotACrash) {
    TempDir dir;
    const auto waves = Write(dir, "waves/map07.json", R"({"waves":[{"entries":[{"kind":1,"count":1,"spacing":1e999999}]}]})");
    // Most of the fields a map needs are absent, but the number stops the reading first, so the
    // fault is at the root and not at a field.
    const auto map = Write(dir, "maps/map07.tmj", R"({"width":1e999999})");
    // The plus sign turns each lambda into a plain function pointer. Without it the two pairs
    // would have different types and could not share one list.
    for (const auto& [file, load] : {std::pair{waves, +[](const std::filesystem::path& f) { LoadWaves(f); }},
                                     std::pair{map, +[](const std::filesystem::path& f) { LoadMap(f); }}}) {
        try {
            load(file);
            ADD_FAILURE() << file << " loaded";
        } catch (const ContentError& e) {
            EXPECT_TRUE(HasFault(e, "$", "not valid JSON")) << e.what();
        }
    }
}

}  // namespace
