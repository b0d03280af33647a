/*
 * Tests the drawing side of the engine without looking at pixels: materials, renderer visibility,
 * fog settings, lines, trails, particles and screenshots are checked through the state they
 * report. Objects come either from CreateObject or from a test scene loaded by name, and
 * Engine::Step moves time forward by a chosen amount. The material cache and RenderSettings are
 * shared by the whole process, so the fixture clears them around each test. The values expected
 * after a load belong to the test assets and must be changed along with them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/NullRenderBackend.h"
#include "platform/Outline.h"
#include "platform/ParticleSystem.h"
#include "platform/RenderSettings.h"
#include "platform/Renderer.h"
#include "platform/ScreenCapture.h"
#include "platform/TrailRenderer.h"
#include "support/TestAssets.h"

using namespace engine;

namespace {

class RenderTest : public ::testing::Test {
  protected:
    RenderTest() : assets_(testing_support::EngineTestData()) { Material::ClearCache(); }
    // This body runs before the members are destroyed, so the shared state is cleared while the
    // engine and the asset directory still exist.
    ~RenderTest() override {
        Material::ClearCache();
        RenderSettings::Reset();
    }

    // Declared before engine_, so it is built first and destroyed last, and the engine never
    // outlives its assets.
    testing_support::ScopedAssetDir assets_;
    Engine engine_;
};

TEST_F(RenderTest, MaterialInstanceLeavesTheSharedAssetIntact) {
    const Color fileColor = *Color::FromHex("#336699");
    Renderer* a = CreateObject("A")->AddComponent<Renderer>();
    Renderer* b = CreateObject("B")->AddComponent<Renderer>();
    ASSERT_TRUE(a->SetSharedMaterial("Materials/Test/Tile"));
    // The path works with or without the "Materials/" prefix, and both forms must give the same
    // shared object, not two copies.
    ASSERT_TRUE(b->SetSharedMaterial("Test/Tile"));
    ASSERT_EQ(a->sharedMaterial(), b->sharedMaterial());
    EXPECT_EQ(a->sharedMaterial()->name(), "HexTile_Default");

    // material() gives this renderer its own copy, so the edits reach neither the shared asset nor
    // b.
    a->material().SetColor(Color::red);
    a->material().SetFloat("_Glossiness", 0.9f);
    EXPECT_EQ(a->drawnMaterial()->color(), Color::red);
    EXPECT_EQ(a->material().name(), "HexTile_Default (Instance)");
    EXPECT_EQ(a->sharedMaterial()->color(), fileColor);
    EXPECT_FLOAT_EQ(Material::Load("Test/Tile")->GetFloat("_Glossiness"), 0.4f);
    EXPECT_EQ(b->drawnMaterial()->color(), fileColor);

    // Changing the shared asset reaches every renderer that still draws it, not the instance.
    b->sharedMaterial()->SetColor(Color::green);
    EXPECT_EQ(b->drawnMaterial()->color(), Color::green);
    EXPECT_EQ(a->drawnMaterial()->color(), Color::red);
    // Assigning a material drops the instance.
    a->SetSharedMaterial(Material::Load("Test/Tile"));
    EXPECT_FALSE(a->hasOwnMaterial());
    // Green, not the colour from the file: the cached asset still carries the change made through
    // b.
    EXPECT_EQ(a->drawnMaterial()->color(), Color::green);
}

TEST_F(RenderTest, TextureOffsetIsKeptPerPropertyName) {
    MaterialPtr tile = Material::Load("Test/Tile");
    ASSERT_TRUE(tile);
    // Works on a copy, so the checks on tile below can show that the writes did not reach the
    // original.
    Material scrolled(*tile);
    EXPECT_EQ(scrolled.GetTextureOffset("_MainTex"), Vector2(0.25f, 0.0f));
    scrolled.SetTextureOffset("_MainTex", Vector2(0.5f, 0.75f));
    scrolled.SetTextureOffset("_DetailTex", Vector2(-1.0f, 2.0f));
    EXPECT_EQ(scrolled.GetTextureOffset("_MainTex"), Vector2(0.5f, 0.75f));
    // mainTextureOffset is another way to read the "_MainTex" entry, not a separate value.
    EXPECT_EQ(scrolled.mainTextureOffset(), Vector2(0.5f, 0.75f));
    EXPECT_EQ(scrolled.GetTextureOffset("_DetailTex"), Vector2(-1.0f, 2.0f));
    // A property that has no offset reads as zero.
    EXPECT_EQ(scrolled.GetTextureOffset("_BumpMap"), Vector2::zero);
    EXPECT_EQ(tile->GetTextureOffset("_MainTex"), Vector2(0.25f, 0.0f));
    EXPECT_EQ(tile->GetColor("_EmissionColor"), Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(tile->mainTexture(), "hex");
}

TEST_F(RenderTest, SceneRenderersSwitchOnAndOffAndReadFog) {
    ASSERT_TRUE(engine_.scenes().LoadNow("RenderProbe"));
    Renderer* a = SceneObject::Find("TileA")->GetComponent<Renderer>();
    Renderer* b = SceneObject::Find("TileB")->GetComponent<Renderer>();
    EXPECT_EQ(a->shape, ShapeKind::HexTile);
    EXPECT_EQ(b->shape, ShapeKind::SquareTile);
    EXPECT_EQ(b->sortingOrder, 3);
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    EXPECT_TRUE(a->isVisible());
    // TileB is loaded switched off. Visibility needs both an enabled component and an active
    // object, and the next two lines change one of each.
    EXPECT_FALSE(b->isVisible());
    b->SetEnabled(true);
    a->object()->SetActive(false);
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(a->isVisible());

    Outline* outline = SceneObject::Find("Hero")->GetComponent<Outline>();
    EXPECT_FALSE(outline->isVisible());
    outline->SetEnabled(true);
    EXPECT_TRUE(outline->isVisible());
    EXPECT_EQ(outline->color, Color::red);
    EXPECT_FLOAT_EQ(outline->width, 3.0f);

    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogColor, *Color::FromHex("#808CA0"));
    EXPECT_EQ(RenderSettings::fogMode, RenderSettings::FogMode::Linear);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.05f);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 5.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 40.0f);
    EXPECT_EQ(RenderSettings::ambientLight, Color(0.3f, 0.3f, 0.4f));

    // The next scene brings its own settings; without any, fog is off again.
    ASSERT_TRUE(engine_.scenes().LoadNow("TweenPaths"));
    // Settings must not leak from one scene into the next: the fog read above is gone although
    // nothing here turned it off.
    EXPECT_FALSE(RenderSettings::fog);
}

TEST_F(RenderTest, MissingMaterialFailsTheSceneLoad) {
    LogCapture cap;
    EXPECT_FALSE(engine_.scenes().LoadNow("RenderMissing"));
    // The message carries the path to the field inside the scene data, so the bad entry can be
    // found. One missing material fails the whole load.
    EXPECT_TRUE(cap.ContainsPart("objects[0].components[0].fields.material: no material 'Test/Nowhere'"));
}

TEST_F(RenderTest, LineRendererPointsColoursAndLocalSpace) {
    ASSERT_TRUE(engine_.scenes().LoadNow("RenderProbe"));
    SceneObject* beamObject = SceneObject::Find("Beam");
    LineRenderer* beam = beamObject->GetComponent<LineRenderer>();
    ASSERT_EQ(beam->positionCount(), 2);
    EXPECT_FLOAT_EQ(beam->WidthAt(0.7f), 0.5f);
    EXPECT_EQ(beam->ColorAt(0.5f), Color(0.5f, 0.0f, 0.5f, 1.0f));
    beamObject->transform().SetPosition(Vector3(1, 2, 3));
    // Points are stored relative to the object, and its position is added on reading: (0, 0, 4) +
    // (1, 2, 3) = (1, 2, 7).
    EXPECT_EQ(beam->WorldPositions(), (std::vector<Vector3>{{1, 2, 3}, {1, 2, 7}}));

    beam->SetPositionCount(3);
    beam->SetPosition(2, Vector3(5, 0, 4));
    // Index 7 lies outside the three points. The write is ignored and does not grow the list, just
    // as reading index -1 gives zero.
    beam->SetPosition(7, Vector3(9, 9, 9));
    EXPECT_EQ(beam->positions, (std::vector<Vector3>{{0, 0, 0}, {0, 0, 4}, {5, 0, 4}}));
    EXPECT_EQ(beam->GetPosition(-1), Vector3::zero);
}

TEST_F(RenderTest, TrailRecordsPointsAsItsObjectMovesAndForgetsOldOnes) {
    SceneObject* shot = CreateObject("Shot");
    TrailRenderer* trail = shot->AddComponent<TrailRenderer>();
    // Chosen to fall between two 0.1 s steps, so rounding cannot decide which points expire. After
    // ten steps the point at 6 is 0.3 s old and stays, while the one at 5 is 0.4 s old and goes.
    trail->time = 0.35f;
    trail->minVertexDistance = 0.5f;
    for (int i = 0; i < 10; ++i) {
        shot->transform().SetPosition(Vector3(static_cast<float>(i), 0, 0));
        engine_.Step(0.1);
    }
    // Points live 0.35 s: the last four frames' positions remain, oldest first.
    EXPECT_EQ(trail->positionCount(), 4);
    EXPECT_EQ(trail->GetPosition(0), Vector3(6, 0, 0));
    EXPECT_EQ(trail->GetPosition(3), Vector3(9, 0, 0));

    // Moves shorter than the vertex distance lay nothing.
    shot->transform().SetPosition(Vector3(9.2f, 0, 0));
    // The move from 9 to 9.2 is only 0.2, below the 0.5 needed for a new point.
    engine_.Step(0.1);
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), Vector3(9, 0, 0));

    trail->emitting = false;
    shot->transform().SetPosition(Vector3(20, 0, 0));
    engine_.Step(0.1);
    // The jump to 20 is long enough to lay a point, so only the emitting flag holds it back. The
    // point at 9 is now 0.2 s old and still alive.
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), Vector3(9, 0, 0));
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderTest, OneOffEffectDestroysItsObjectAfterItsLifetime) {
    SceneObject* fx = CreateObject("Explosion");
    ParticleSystem* ps = fx->AddComponent<ParticleSystem>();
    ps->duration = 0.5f;
    ps->lifetime = 0.3f;
    ps->destroyOnEnd = true;
    // Turns false once the object is destroyed. The raw pointers fx and ps give no such sign and
    // must not be used after that.
    Ref<SceneObject> ref(fx);
    engine_.Step(0.0);
    EXPECT_TRUE(ps->isPlaying());
    // Brings the time to 0.6 s: emission stopped at 0.5 s, but particles born just before that
    // live until about 0.8 s.
    for (int i = 0; i < 6; ++i) engine_.Step(0.1);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ref);
    // At 0.9 s the last particle is gone, and destroyOnEnd has removed the whole object, not just
    // the component.
    for (int i = 0; i < 3; ++i) engine_.Step(0.1);
    EXPECT_FALSE(ref);

    // A looping effect plays until stopped, then lets its last particles live out.
    ParticleSystem* smoke = CreateObject("Smoke")->AddComponent<ParticleSystem>();
    smoke->loop = true;
    smoke->lifetime = 0.3f;
    // Runs for 2 s, far longer than one particle's life, to show that looping keeps the emission
    // going.
    for (int i = 0; i < 20; ++i) engine_.Step(0.1);
    EXPECT_TRUE(smoke->isEmitting());
    smoke->Stop();
    EXPECT_TRUE(smoke->isPlaying());
    // 0.4 s is longer than the 0.3 s lifetime, so the particles alive at Stop have all ended.
    for (int i = 0; i < 4; ++i) engine_.Step(0.1);
    EXPECT_FALSE(smoke->isPlaying());
}

TEST_F(RenderTest, HeadlessScreenCaptureWritesNothing) {
    testing_support::TempDir dir;
    LogCapture cap;
    // Without a display the capture reports failure, leaves no empty file behind and logs that it
    // was skipped.
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(dir.path() / "shot.png"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "shot.png"));
    EXPECT_TRUE(cap.ContainsPart("shot.png' skipped"));
}

}  // namespace
