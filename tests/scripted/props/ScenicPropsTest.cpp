// The scenery props on a small battle board: crates hit on their tile, spawners and their draws, and the
// goblin bomb's explosion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/board/Tile.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "scripted/KitBattleFixture.h"
#include "scripted/props/ScenicProps.h"

namespace kit_test {
namespace {

using engine::Vector3;

// Puts the scenery components on the battle fixture's board and judges them by what is left in the
// scene: active flags, walkable tiles and live objects bearing a template's name. LogCount covers
// what leaves no object behind, counting the log lines that contain a given text for as long as it
// lives. PropsTest supplies crates and the search by name, and BombTest adds bombs on top of it.
// Spawning runs on scene time, so the tests step past a due moment before they count.
struct LogCount {
    explicit LogCount(std::string l) : line(std::move(l)) {
        sink = engine::Log::AddSink([this](engine::LogLevel, std::string_view s) {
            // Adds 0 or 1, so a line that contains the text twice still counts once.
            count += s.find(line) != std::string_view::npos;
        });
    }
    // The sink holds a pointer to this object and must be gone before the object is.
    ~LogCount() { engine::Log::RemoveSink(sink); }
    std::string line;
    int count = 0;
    int sink;
};

class PropsTest : public KitBattleTest {
  protected:
    PropsTest() : KitBattleTest("HookBattle") {}
    CaisseDestructible* Crate(Tile* over, const char* name = "Caisse") {
        engine::SceneObject* o = engine::CreateObject(name);
        // A null tile puts the crate at (90, 0, 90), off the board, where it finds no tile to
        // belong to.
        o->transform().SetPosition(over ? over->GetPos() : Vector3(90, 0, 90));
        return o->AddComponent<CaisseDestructible>();
    }
    // Spawned objects carry the last part of their template path: ScenePrefab/VentDroit is found
    // as VentDroit. Empty slots and destroyed objects still in the list are passed over.
    std::vector<engine::SceneObject*> Named(const std::string& name) {
        std::vector<engine::SceneObject*> out;
        for (engine::SceneObject* o : engine_.scene().objects())
            if (o && o->IsAlive() && o->name() == name) out.push_back(o);
        return out;
    }
};

TEST_F(PropsTest, ACrateBreaksOnceOnAHitOnItsOwnTile) {
    Tile* under = T(3, 2);
    Tile* neighbour = T(3, 3);
    // Closed by hand, as under a standing crate, so that the hit can be seen to open it. The state
    // is set to a known value for the comparison at the end.
    under->walkable = false;
    under->SetState(_TileState::Default);
    CaisseDestructible* a = Crate(under, "CaisseA");
    CaisseDestructible* b = Crate(under, "CaisseB");
    CaisseDestructible* nowhere = Crate(nullptr, "CaisseNulle");
    // A crate looks up its tile in its first frame; MaTile is not filled before that.
    Step(1);
    ASSERT_EQ(a->MaTile.get(), under);
    EXPECT_EQ(nowhere->MaTile, nullptr);
    struct Hit {
        const char* name;
        Tile* tile;
        bool broken;
    };
    // The hits act on the same crates one after another, so broken is the state expected after all
    // hits so far. The last row shows that a second hit on the tile changes nothing.
    for (const Hit h : {Hit{"no tile", nullptr, false}, Hit{"a neighbour", neighbour, false},
                        Hit{"its tile", under, true}, Hit{"its tile again", under, true}}) {
        sb_->destructionTile(h.tile);
        Seconds(0.05);
        EXPECT_EQ(!a->object()->activeSelf(), h.broken) << h.name;
        EXPECT_EQ(!b->object()->activeSelf(), h.broken) << h.name << ": two crates on a tile break together";
        EXPECT_EQ(under->walkable, h.broken) << h.name;
        EXPECT_TRUE(nowhere->object()->activeSelf()) << h.name;
    }
    // Breaking deactivates the crates only; the tile keeps its state and its own object stays
    // active.
    EXPECT_EQ(under->state, _TileState::Default);
    EXPECT_TRUE(under->object()->activeSelf());
}

TEST_F(PropsTest, DecorationProjectilesComeAtTheirPeriodWithinTheirBounds) {
    engine::SceneObject* o = engine::CreateObject("Fleches");
    auto* s = o->AddComponent<ClasseProjectileDecors>();
    s->MonProjectileDecors = {"ScenePrefab/FlecheEnflammee"};
    // Equal bounds leave the random draw a single outcome, a period of 2 s, which makes the counts
    // below exact.
    s->MaFrequenceMin = s->MaFrequenceMax = 2;
    s->XMin = -3, s->XMax = 3, s->YMin = 5, s->YMax = 6, s->ZMin = 1, s->ZMax = 2;
    s->AngleMin = 60, s->AngleMax = 90;
    // This short frame puts the counts at about 1.01, 2.01 and 3.01 s, clear of the spawn due at 2
    // s.
    Step(1, 0.01);
    std::vector<std::size_t> counts;
    for (int i = 0; i < 3; ++i) {
        Seconds(1.0);
        const auto arrows = Named("FlecheEnflammee");
        counts.push_back(arrows.size());
        for (engine::SceneObject* a : arrows) {
            const Vector3 e = a->transform().eulerAngles();
            // The angle bounds apply to the turn about the vertical. The 0.1 degree margin allows
            // for the conversion from rotation to Euler angles.
            EXPECT_GE(e.y, 59.9f);
            EXPECT_LE(e.y, 90.1f);
            EXPECT_NEAR(e.x, 0.0f, 0.01f);
        }
    }
    // At 2 s the first; the second at 4 s (counted at 3 s still one).
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 1, 1}));
}

TEST_F(PropsTest, SpawnersWithoutFrequencyOrTemplateWarnAndSpawnNothing) {
    LogCount warnings("spawns nothing");
    auto* p = engine::CreateObject("SansFrequence")->AddComponent<ClasseProjectileDecors>();
    p->MonProjectileDecors = {"ScenePrefab/FlecheEnflammee"};
    engine::CreateObject("SansModele")->AddComponent<ClasseProjectileDecors>()->MaFrequenceMax = 1;
    engine::SceneObject* vent = engine::CreateObject("Vent");
    vent->SetActive(false);
    vent->AddComponent<GenerateurVent>();
    vent->SetActive(true);
    Seconds(3);
    // One line from each of the three: a template without a frequency, a frequency without a
    // template, and a wind generator with neither. Over 3 s of frames none of them repeats it.
    EXPECT_EQ(warnings.count, 3);
    EXPECT_TRUE(Named("FlecheEnflammee").empty());
}

TEST_F(PropsTest, OneGustInFourLoopsAndEveryGustStartsNearTheGenerator) {
    engine::SceneObject* o = engine::CreateObject("Vent");
    // The object stays inactive and no frame is stepped, so the gusts come from the direct calls
    // alone and their total is exactly n.
    o->SetActive(false);
    auto* g = o->AddComponent<GenerateurVent>();
    g->ventBoucle = {"ScenePrefab/VentBoucle"};
    g->ventDroit = {"ScenePrefab/VentDroit"};
    g->MaHauteurMoyenne = 2;
    o->transform().SetPosition({5, 1, -3});
    const int n = 400;
    for (int i = 0; i < n; ++i) g->SpawnVent();
    const auto loops = Named("VentBoucle");
    const auto straight = Named("VentDroit");
    EXPECT_EQ(loops.size() + straight.size(), static_cast<std::size_t>(n));
    // Of 400 gusts, 76 to 124 may loop. The standard deviation of such a share is about 0.022, so
    // the margin is nearly three of them.
    EXPECT_NEAR(static_cast<double>(loops.size()) / n, 0.25, 0.06);
    for (const auto* list : {&loops, &straight})
        for (engine::SceneObject* v : *list) {
            // Offset from the generator: up to 20 to either side in x and z, and upward only, to
            // the 2 set as MaHauteurMoyenne.
            const Vector3 d = v->transform().position() - Vector3(5, 1, -3);
            EXPECT_LE(std::fabs(d.x), 20.0f);
            EXPECT_LE(std::fabs(d.z), 20.0f);
            EXPECT_GE(d.y, 0.0f);
            EXPECT_LE(d.y, 2.0f);
        }
}

class BombTest : public PropsTest {
  protected:
    engine::SceneObject* Bomb(const Vector3& at) {
        engine::SceneObject* o = engine::CreateObject("Bombe");
        o->transform().SetPosition(at);
        auto* e = o->AddComponent<GoblinEffetExplosion>();
        e->MonEffet = {"Effects/GobExplo"};
        e->MonProjector = {"Effects/MarqueExplosion"};
        return o;
    }
};

TEST_F(BombTest, ADestroyedBombExplodesWhereItWasASecondLater) {
    LogCount destroyed("Script was destroyed");
    engine::Destroy(Bomb({1, 0, 2}));
    Step(1, 0.01);
    EXPECT_EQ(destroyed.count, 1);
    // The message comes with the destruction, the effects only after the delay. The pending
    // explosion therefore has to outlive the bomb and remember its position.
    EXPECT_TRUE(Named("GobExplo").empty());
    Seconds(1.0);
    const auto effects = Named("GobExplo");
    const auto marks = Named("MarqueExplosion");
    ASSERT_EQ(effects.size(), 1u);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(effects[0]->transform().position(), Vector3(1, 0, 2));
    EXPECT_EQ(marks[0]->transform().position(), Vector3(1, 0, 2));
}

TEST_F(BombTest, ABombLeftOnTheBoardAtASceneChangeDoesNothing) {
    LogCount destroyed("Script was destroyed");
    Bomb({0, 0, 0});
    // Loading removes the bomb as well, but that must not count as an explosion. The 1.5 s that
    // follow are longer than the delay, so a wrongly scheduled effect would show up in the new
    // scene.
    EXPECT_TRUE(engine_.scenes().LoadNow("KitBattle"));
    Seconds(1.5);
    EXPECT_EQ(destroyed.count, 0);
    EXPECT_TRUE(Named("GobExplo").empty());
    // The flag has to be down again once the load is over, since it marks only the time of the
    // unloading.
    EXPECT_FALSE(engine::Scene::Unloading());
}

}  // namespace
}  // namespace kit_test
