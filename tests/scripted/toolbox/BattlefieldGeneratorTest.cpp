// The battlefield generator on a 20 x 16 hex board, as one table of settings and families: counts, where
// each kind of obstacle may stand, the lanes, the three roles, the replay of a seed and a lane crossing a
// missing tile.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/board/Tile.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "scripted/KitBattleFixture.h"
#include "scripted/toolbox/BattlefieldGenerator.h"

namespace kit_test {
namespace {

// Generates battlefields from a table of settings and checks them by reading the scene back
// instead of asking the generator. Generate copies a Row into the fixture's members, seeds the
// random source and runs the generator, which writes the capped bounds and the lane columns back
// into those members. PlacedObstacles then collects the spawned objects by template name and ties
// each to its nearest tile. The scene must be loaded afresh before a second run, and sb_ fetched
// again from it, since obstacles would otherwise pile up and the old pointer would refer to the
// scene before.
constexpr int kWidth = 20;
constexpr int kLength = 16;

engine::TemplateRef O(const std::string& name) {
    return engine::TemplateRef{"Obstacles/" + name};
}

// One placed obstacle, found as a root object of the scene named after its template.
struct Placed {
    std::string name;
    Tile* tile = nullptr;
    engine::Vector3 position;
    float yaw = 0;
    float scale = 1;
    // A copy of the tile's name, so that a record can still be compared after its scene, and the
    // tile with it, is gone.
    std::string tileName;
    // The left side must come from the scene now loaded, because its tile is dereferenced; of the
    // right side only the stored values are read.
    bool operator==(const Placed& o) const {
        // By name: a scene loaded again has tiles of its own.
        return name == o.name && tile->object()->name() == o.tileName && engine::Vector3::Distance(position, o.position) < 1e-4f &&
               std::abs(yaw - o.yaw) < 1e-3f && std::abs(scale - o.scale) < 1e-5f;
    }
};

// One run: the settings passed in, the values expected back once the generator has capped them,
// and the number of lanes. In nature the first name is the main obstacle, the second its
// decoration and the rest are alternates.
struct Row {
    const char* what;
    std::vector<std::string> nature;
    int min, max, alternates;
    // The counts after the caps.
    int cappedMin, cappedMax, cappedAlternates;
    std::vector<std::string> urban;
    int urbanMin, urbanMax, cappedUrbanMin, cappedUrbanMax;
    int lanes;
};

const std::vector<std::string> kFour = {"1Arbre", "0Buisson", "1Souche", "2RocherPetit"};
const std::vector<std::string> kTown = {"1Maison", "2Mur", "1Charrette", "1Puits"};

// In "caps crossed" the nature bounds 2 to 8 come back as 3 to 5, the alternates bound 4 as 2 and
// the town's 1 to 12 as 5 to 10. The other rows come back unchanged, even the one whose minimum
// exceeds its maximum.
const Row kRows[] = {
    {"caps not crossed", kFour, 1, 4, 2, 1, 4, 2, kTown, 2, 6, 2, 6, 1},
    {"caps crossed", kFour, 2, 8, 4, 3, 5, 2, kTown, 1, 12, 5, 10, 2},
    {"minimum above its maximum", kFour, 4, 2, 1, 4, 2, 1, {}, 0, 0, 0, 0, 1},
    {"equal bounds, alternates bound 0", kFour, 2, 2, 0, 2, 2, 0, {}, 0, 0, 0, 0, 1},
    {"alternates bound 1", kFour, 3, 5, 1, 3, 5, 1, {}, 0, 0, 0, 0, 2},
    {"a family of two", {"1Arbre", "0Buisson"}, 3, 5, 2, 3, 5, 2, {}, 0, 0, 0, 0, 1},
    {"a family of one", {"2Rocher"}, 3, 5, 2, 3, 5, 2, {"2Mur"}, 5, 6, 5, 6, 1},
};

class BattlefieldGeneratorTest : public KitBattleTest {
  protected:
    BattlefieldGeneratorTest() : KitBattleTest("GeneratorBoard") {}

    // Runs the bonus settings over one row, with the random source seeded.
    void Generate(const Row& row, int seed) {
        nature_.clear();
        for (const auto& n : row.nature) nature_.push_back(O(n));
        urban_.clear();
        for (const auto& n : row.urban) urban_.push_back(O(n));
        // Set again from the row on each call, because the previous run left its capped values
        // here.
        min_ = row.min, max_ = row.max, alts_ = row.alternates;
        umin_ = row.urbanMin, umax_ = row.urbanMax;
        // Only the size of the list counts going in: it asks for that many lanes, and the
        // generator replaces the zeros with each lane's left column.
        lanes_.assign(static_cast<std::size_t>(row.lanes), 0);
        // Seeded before the generator is constructed, so that every draw it makes belongs to the
        // sequence of this seed.
        engine::Random::InitState(seed);
        BattlefieldGenerator gen(sb_, BattlefieldSettings::Bonus());
        const UrbanFamily urban{urban_, umin_, umax_};
        // The family is built on the members themselves, which is how the capped bounds reach the
        // checks after the call.
        gen.Generate(lanes_, {NatureFamily{nature_, min_, max_, alts_}}, &urban);
        rect_ = {gen.XminObs, gen.XmaxObs, gen.YminObs, gen.YmaxObs};
    }

    // Searches the whole board and skips missing tiles. On equal distances the strict comparison
    // keeps the tile met first, so the result is the same on every run.
    Tile* Nearest(const engine::Vector3& p) const {
        Tile* best = nullptr;
        float d = 1e9f;
        for (int x = 0; x < kWidth; ++x)
            for (int y = 0; y < kLength; ++y)
                if (Tile* t = T(x, y); t && engine::Vector3::Distance(t->GetPos(), p) < d) {
                    d = engine::Vector3::Distance(t->GetPos(), p);
                    best = t;
                }
        return best;
    }

    std::vector<Placed> PlacedObstacles() const {
        std::set<std::string> names;
        for (const auto& t : nature_) names.insert(t.path.substr(t.path.find('/') + 1));
        for (const auto& t : urban_) names.insert(t.path.substr(t.path.find('/') + 1));
        std::vector<Placed> out;
        for (engine::SceneObject* o : engine::Scene::Current()->objects()) {
            // Only root objects count, so a child that happens to share a template's name is not
            // taken for an obstacle.
            if (!o || o->transform().parent() || !names.count(o->name())) continue;
            const engine::Vector3 p = o->transform().position();
            // Brings the angle into 0 up to 360, so that -30 and 330 compare as the same yaw.
            const float yaw = std::fmod(o->transform().eulerAngles().y + 360.0f, 360.0f);
            Tile* t = Nearest(p);
            out.push_back({o->name(), t, p, yaw, o->transform().localScale().x, t->object()->name()});
        }
        return out;
    }

    static int Column(const Tile* t) { return static_cast<int>(t->x); }
    // A tile gives its column directly, but its row is found by walking that column. The result is
    // -1 if the board does not hold the tile there.
    int RowOf(const Tile* t) const {
        for (int y = 0; y < kLength; ++y)
            if (T(Column(t), y) == t) return y;
        return -1;
    }
    // A lane is two columns wide: one starting at 9 covers 9 and 10.
    bool OnLane(const Tile* t) const {
        return std::any_of(lanes_.begin(), lanes_.end(), [&](int x) { return Column(t) == x || Column(t) == x + 1; });
    }

    std::vector<engine::TemplateRef> nature_, urban_;
    int min_ = 0, max_ = 0, alts_ = 0, umin_ = 0, umax_ = 0;
    std::vector<int> lanes_;
    std::array<int, 4> rect_{};
};

TEST_F(BattlefieldGeneratorTest, EachRowOfSettingsPlacesItsObstaclesWhereTheyMayStand) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(engine_.scenes().LoadNow("GeneratorBoard"));
        sb_ = engine::SceneObject::Find("Vyrn_HexGrid")->GetComponent<SupportBatailles>();
        Generate(row, 31);
        // Obstacles may use the full width, but only rows 3 to 12 of the 16, which keeps three
        // rows free at either end.
        EXPECT_EQ(rect_, (std::array<int, 4>{0, kWidth - 1, 3, kLength - 4}));
        EXPECT_EQ(std::make_tuple(min_, max_, alts_), std::make_tuple(row.cappedMin, row.cappedMax, row.cappedAlternates));
        EXPECT_EQ(std::make_pair(umin_, umax_), std::make_pair(row.cappedUrbanMin, row.cappedUrbanMax));

        const std::string main = row.nature[0];
        const std::string deco = row.nature.size() > 1 ? row.nature[1] : "";
        const std::vector<Placed> placed = PlacedObstacles();
        // These lists point into placed, which is const and so never reallocates under them. The
        // later checks find an obstacle's kind by comparing addresses.
        std::vector<const Placed*> mains, alternates, decorations, urban;
        for (const Placed& p : placed) {
            const bool inUrban = std::find(row.urban.begin(), row.urban.end(), p.name) != row.urban.end();
            if (p.name == main && !inUrban)
                mains.push_back(&p);
            else if (p.name == deco)
                decorations.push_back(&p);
            else if (inUrban)
                urban.push_back(&p);
            else
                alternates.push_back(&p);
        }
        // The draw excludes the maximum; a minimum above it is what the engine gives.
        const int lo = row.cappedMin, hi = std::max(row.cappedMin, row.cappedMax - 1);
        // Bounds 1 and 4 thus allow one to three main obstacles, 2 and 2 exactly two, and 4 and 2
        // exactly four.
        EXPECT_GE(static_cast<int>(mains.size()), lo);
        EXPECT_LE(static_cast<int>(mains.size()), hi);
        if (!row.urban.empty()) {
            EXPECT_GE(static_cast<int>(urban.size()), row.cappedUrbanMin);
            EXPECT_LE(static_cast<int>(urban.size()), row.cappedUrbanMax - 1);
        }
        // A main obstacle has at most one decoration.
        EXPECT_LE(decorations.size(), mains.size());
        if (row.nature.size() <= 2) {
            EXPECT_TRUE(alternates.empty());
        } else {
            EXPECT_GE(alternates.size(), 1u);
            // A bound of 0 behaves like 1 here: with two main obstacles, either setting allows one
            // or two alternates in all.
            EXPECT_LE(alternates.size(), mains.size() * static_cast<std::size_t>(std::max(1, row.cappedAlternates)));
        }

        for (const int x : lanes_) {
            // On 20 columns a lane can start at 8, 9 or 10, so the lanes stay within columns 8 to
            // 11.
            EXPECT_GE(x, 8);
            EXPECT_LT(x, kWidth - 9);
            for (int y = 2; y <= kLength - 4; ++y) {
                EXPECT_TRUE(T(x, y)->walkable && T(x + 1, y)->walkable) << "lane tile " << x << "," << y;
            }
        }
        for (const auto* list : {&mains, &urban})
            for (const Placed* p : *list) {
                EXPECT_GE(RowOf(p->tile), 3) << p->name;
                EXPECT_LE(RowOf(p->tile), kLength - 4) << p->name;
                EXPECT_FALSE(OnLane(p->tile)) << p->name;
            }
        for (const Placed* p : alternates) {
            // One row more at each end than the main obstacles have, because an alternate stands
            // on a neighbour of its main one.
            EXPECT_GE(RowOf(p->tile), 2) << p->name;
            EXPECT_LE(RowOf(p->tile), kLength - 3) << p->name;
            EXPECT_FALSE(OnLane(p->tile)) << p->name;
            const bool besideMain = std::any_of(mains.begin(), mains.end(), [&](const Placed* m) {
                for (const auto& n : m->tile->GetNeighbourList(false))
                    if (n.get() == p->tile) return true;
                return false;
            });
            EXPECT_TRUE(besideMain) << p->name;
        }
        for (const Placed* p : decorations) {
            // Beside its main obstacle, by offset, on no tile of its own.
            const bool beside = std::any_of(mains.begin(), mains.end(), [&](const Placed* m) {
                // The offset is 0.8 along both x and z, with either sign, so a decoration sits at
                // one of four corners around its main obstacle.
                return std::abs(std::abs(p->position.x - m->position.x) - 0.8f) < 1e-3f &&
                       std::abs(std::abs(p->position.z - m->position.z) - 0.8f) < 1e-3f;
            });
            EXPECT_TRUE(beside);
        }
        for (const Placed& p : placed) {
            // Decorations follow the rules of their offset checked above, not those for turning,
            // scaling and occupying a tile.
            if (std::find(decorations.begin(), decorations.end(), &p) != decorations.end()) continue;
            EXPECT_GE(p.yaw, 0.5f);
            EXPECT_LT(p.yaw, 359.5f);
            // Natural obstacles are drawn between half and full size; those of the town keep the
            // size of their template.
            const bool resized = std::find(urban.begin(), urban.end(), &p) == urban.end();
            if (resized) {
                EXPECT_GE(p.scale, 0.5f);
                EXPECT_LE(p.scale, 1.0f);
            } else {
                EXPECT_FLOAT_EQ(p.scale, 1.0f);
            }
            // No obstacle under a unit; the role of the template's own name.
            EXPECT_FALSE(p.tile->unit) << p.name;
            const bool shown = p.tile->object()->GetComponent<engine::Renderer>()->enabled();
            const bool blockedByAnother = std::any_of(placed.begin(), placed.end(), [&](const Placed& q) {
                return q.tile == p.tile && q.name[0] != '0' &&
                       std::find(decorations.begin(), decorations.end(), &q) == decorations.end();
            });
            if (p.name[0] == '0' && !blockedByAnother) {
                EXPECT_TRUE(p.tile->walkable && shown) << p.name;
            } else if (p.name[0] != '0') {
                // Roles 1 and 2 both close the tile and hide its renderer. Role 2 in addition
                // makes the tile report an obstacle.
                EXPECT_FALSE(p.tile->walkable) << p.name;
                EXPECT_FALSE(shown) << p.name;
                if (p.name[0] == '2') {
                    EXPECT_TRUE(p.tile->HasObstacle()) << p.name;
                }
            }
        }
    }
}

TEST_F(BattlefieldGeneratorTest, TheSameSeedGivesTheSameBattlefield) {
    // This row draws the most, with capped bounds, a town and two lanes, so a draw outside the
    // seeded sequence has many places to show.
    const Row& row = kRows[1];
    Generate(row, 77);
    const std::vector<Placed> first = PlacedObstacles();
    const std::vector<int> lanes = lanes_;
    ASSERT_FALSE(first.empty());
    ASSERT_TRUE(engine_.scenes().LoadNow("GeneratorBoard"));
    sb_ = engine::SceneObject::Find("Vyrn_HexGrid")->GetComponent<SupportBatailles>();
    Generate(row, 77);
    EXPECT_EQ(lanes_, lanes);
    const std::vector<Placed> second = PlacedObstacles();
    // Checked before the loop, which indexes both lists together. The order of the scene's objects
    // is part of what must repeat.
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(second[i] == first[i]) << first[i].name << " " << i;
}

TEST_F(BattlefieldGeneratorTest, ARoleComesFromTheTemplatesOwnNameAndADecorationsTileTakesAnother) {
    EXPECT_EQ(BattlefieldGenerator::Role("Obstacles/0Fleurs"), '0');
    // The role is the first character after the last slash, so folders in between do not matter,
    // and a path without a slash is read from its start.
    EXPECT_EQ(BattlefieldGenerator::Role("Obstacles/Vieux/2Mur"), '2');
    EXPECT_EQ(BattlefieldGenerator::Role("1Arbre"), '1');
    BattlefieldGenerator gen(sb_, BattlefieldSettings::Bonus());
    Tile* t = T(5, 7);
    ASSERT_TRUE(gen.SpawnObstacle(O("0Fleurs"), t, true));
    EXPECT_TRUE(t->walkable);
    EXPECT_FALSE(t->HasObstacle());
    // The range holds only column 5, row 7, so the call answers whether this one tile can still be
    // chosen: the tile itself under a decoration, null once the stump closes it.
    EXPECT_EQ(sb_->ChoisirUneTile(5, 5, 7, 7), t);
    ASSERT_TRUE(gen.SpawnObstacle(O("1Souche"), t, true));
    EXPECT_FALSE(t->walkable);
    EXPECT_FALSE(t->HasObstacle());
    EXPECT_EQ(sb_->ChoisirUneTile(5, 5, 7, 7), nullptr);
    Tile* u = T(6, 7);
    ASSERT_TRUE(gen.SpawnObstacle(O("2Mur"), u, false));
    EXPECT_FALSE(u->walkable);
    EXPECT_TRUE(u->HasObstacle());
    EXPECT_FALSE(u->object()->GetComponent<engine::Renderer>()->enabled());
}

TEST_F(BattlefieldGeneratorTest, ALaneOverTilesTheBoardLacksSkipsThemWithOneWarningPerLane) {
    // Every lane column pair on this board (8 to 11) crosses column 9 or 10.
    for (const char* name : {"Tile_9x5", "Tile_10x5"})
        engine::DestroyImmediate(Obj("HexGrid/" + std::string(name)));
    // Tiles the scene itself had closed in the lane band are open after the generation.
    for (int x = 8; x <= 11; ++x) T(x, 7)->walkable = false;
    // Capturing starts after the tiles are removed, so only lines from the generation are counted.
    engine::LogCapture log;
    Generate(kRows[4], 5);
    std::size_t warnings = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("names tiles the board lacks") != std::string::npos) ++warnings;
    // The row asks for two lanes. One starting at column 9 lacks both tiles and still gives a
    // single warning.
    EXPECT_EQ(warnings, 2u);
    // Rows 4 and 7 lie on either side of the gap at row 5, so a missing tile must not end the
    // opening of the lane.
    for (const int x : lanes_) EXPECT_TRUE(T(x, 7)->walkable && T(x + 1, 7)->walkable && T(x + 1, 4)->walkable);
}

}  // namespace
}  // namespace kit_test
