// The desktop front end seen from outside: the game drawn in a window under a virtual X server, and its
// fonts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/GameComponents.h"
#include "battle/board/Tile.h"
#include "battle/ai/AIManager.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GeneratedSprite.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "sdl/XvfbServer.h"
#include "server/ReferenceService.h"
#include "services/Announcement.h"
#include "support/ChildProcess.h"
#include "support/RunProcess.h"
#include "support/TestAssets.h"
#include "ui/UnitOverlay.h"
#include "ui/panels/UIUnitDeployment.h"
#include "units/Unit.h"

using testing_support::ChildProcess;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
// Colour channels may differ by rounding between the engine's floats and the renderer's bytes.
constexpr int kTolerance = 3;

struct Probe {
    std::string what;
    int x = 0;
    int y = 0;
    int rgb[3] = {0, 0, 0};
};

void SetExpected(Probe& p, const engine::Color& c) {
    const float channels[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) p.rgb[i] = static_cast<int>(std::lround(channels[i] * 255.0f));
}

Probe AtTile(const engine::Scene& scene, const std::string& path) {
    Probe p;
    p.what = path;
    const engine::SceneObject* tile = scene.Find(path);
    if (!tile) return p;
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(tile->transform().position());
    p.x = static_cast<int>(s.x);
    p.y = static_cast<int>(s.y);
    SetExpected(p, tile->GetComponent<engine::Renderer>()->drawnMaterial()->color());
    return p;
}

// A point of a graphic (by default its middle; fx and fy from its left and bottom edges, 0 to 1), in the
// colour the interface gives it this frame.
Probe AtGraphicOf(const engine::Graphic* g, const std::string& what, float fx = 0.5f, float fy = 0.5f) {
    Probe p;
    p.what = what;
    if (!g) return p;
    for (const engine::UiDrawItem& item : engine::Canvas::BuildDrawList()) {
        if (item.graphic != g) continue;
        p.x = static_cast<int>(item.screenRect.x + fx * item.screenRect.width);
        p.y = static_cast<int>(item.screenRect.y + fy * item.screenRect.height);
        SetExpected(p, item.color);
    }
    return p;
}

Probe AtGraphic(const engine::Scene& scene, const std::string& path, float fx = 0.5f, float fy = 0.5f) {
    const engine::SceneObject* o = scene.Find(path);
    return AtGraphicOf(o ? o->GetComponent<engine::Graphic>() : nullptr, path, fx, fy);
}

// The middle of an image whose sprite is generated ("Gen/<Shape>/<RRGGBB>"): the shape's colour under
// the image's tint.
Probe AtGeneratedSprite(const engine::Scene& scene, const std::string& path) {
    Probe p = AtGraphic(scene, path);
    const engine::SceneObject* o = scene.Find(path);
    const engine::Image* image = o ? o->GetComponent<engine::Image>() : nullptr;
    const std::string sprite = image ? image->sprite : "";
    const std::optional<engine::Color> shape = engine::Color::FromHex(sprite.substr(sprite.rfind('/') + 1));
    p.what += " (" + sprite + ")";
    if (!engine::GeneratedSprite::IsGenerated(sprite) || !shape) return Probe{p.what};
    const float channels[3] = {shape->r, shape->g, shape->b};
    for (int i = 0; i < 3; ++i) p.rgb[i] = static_cast<int>(std::lround(p.rgb[i] * channels[i]));
    return p;
}

// Plays the first frames of a battle scene in the test, as the window does with the same seed.
bool PlayBattle(engine::Engine& e, const std::string& scene, int frames, int seed) {
    norvane::RegisterGameComponents();
    norvane::CameraControl::CameraOccupe = false;
    engine::Random::InitState(seed);
    if (!e.scenes().LoadNow(scene)) return false;
    for (int i = 0; i < frames; ++i) e.Step(1.0 / 60.0);
    return true;
}

// A point of a plain panel of the interface that lies over the camera's empty ground, in the colour of the
// panel blended over that ground. Nothing else of the interface may be drawn there, or the probe is left
// unplaced.
Probe OverGround(const engine::Scene& scene, const std::string& path, float fx, float fy) {
    Probe p;
    p.what = path;
    const engine::SceneObject* o = scene.Find(path);
    const engine::Graphic* g = o ? o->GetComponent<engine::Graphic>() : nullptr;
    const std::vector<engine::UiDrawItem> items = engine::Canvas::BuildDrawList();
    engine::Color panel;
    for (const engine::UiDrawItem& item : items) {
        if (item.graphic != g) continue;
        p.x = static_cast<int>(item.screenRect.x + fx * item.screenRect.width);
        p.y = static_cast<int>(item.screenRect.y + fy * item.screenRect.height);
        panel = item.color;
    }
    const engine::Vector2 at(static_cast<float>(p.x) + 0.5f, static_cast<float>(p.y) + 0.5f);
    for (const engine::UiDrawItem& item : items)
        if (g && item.graphic != g && item.screenRect.Contains(at))
            return Probe{path + " under " + item.graphic->object()->Path()};
    const engine::Color ground = engine::Camera::main()->backgroundColor;
    SetExpected(p, ground * (1.0f - panel.a) + panel * panel.a);
    return p;
}

struct Shot {
    int exitCode = -1;
    int width = 0;
    int height = 0;
    int colours = 0;
    std::vector<Probe> pixels;
    std::string output;
};

class SdlFrontEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!xvfb_.Start())
            GTEST_SKIP() << "no X server: Xvfb could not be started, so the window is not tested";
        engine::Screen::SetSize(kWidth, kHeight);
    }

    // Runs the game on the virtual display with a screenshot, asking for the colours at the probes; extra
    // arguments go to the game as they are.
    Shot Screenshot(const std::string& scene, const std::vector<Probe>& probes, const std::string& assets = "",
                    int frames = 3, std::optional<int> seed = std::nullopt,
                    const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args = {"--scene",      scene,
                                         "--frames",     std::to_string(frames),
                                         "--screenshot", (dir_.path() / "shot.png").string(),
                                         "--data-dir",   dir_.path().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        if (seed) {
            args.push_back("--seed");
            args.push_back(std::to_string(*seed));
        }
        for (const Probe& p : probes) {
            args.push_back("--probe-pixel");
            args.push_back(std::to_string(p.x) + "," + std::to_string(p.y));
        }
        const auto env = ChildProcess::Environment({{"DISPLAY", xvfb_.display()},
                                                    {"SDL_AUDIODRIVER", "dummy"},
                                                    {"SDL_VIDEODRIVER", ""},
                                                    {"WAYLAND_DISPLAY", ""},
                                                    {"NORVANE_ASSETS", assets}});
        ChildProcess game;
        Shot shot;
        const auto out = dir_.path() / "out.txt";
        if (!game.Start(testing_support::GameBinary(), args, env, out, dir_.path() / "err.txt")) return shot;
        shot.exitCode = game.Wait();
        shot.output = ChildProcess::ReadFile(out);
        std::istringstream lines(shot.output);
        std::string word;
        while (lines >> word) {
            if (word == "screenshot") {
                lines >> shot.width >> shot.height >> word >> shot.colours;
            } else if (word == "pixel") {
                Probe p;
                char comma = 0;
                lines >> p.x >> comma >> p.y >> p.rgb[0] >> p.rgb[1] >> p.rgb[2];
                shot.pixels.push_back(p);
            }
        }
        return shot;
    }

    void ExpectColours(const Shot& shot, const std::vector<Probe>& probes, int leastColours = 20) {
        ASSERT_EQ(shot.exitCode, 0) << shot.output << ChildProcess::ReadFile(dir_.path() / "err.txt");
        ASSERT_EQ(shot.width, kWidth);
        ASSERT_EQ(shot.height, kHeight);
        // A picture of a real scene has more than a handful of colours (edges, text, shading).
        EXPECT_GT(shot.colours, leastColours);
        ASSERT_EQ(shot.pixels.size(), probes.size());
        for (std::size_t i = 0; i < probes.size(); ++i)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(shot.pixels[i].rgb[c], probes[i].rgb[c], kTolerance)
                    << probes[i].what << " at " << probes[i].x << "," << probes[i].y << " channel " << c;
    }

    testing_support::XvfbServer xvfb_;
    testing_support::TempDir dir_;
};

TEST_F(SdlFrontEndTest, BoardSceneShowsTilesAndButtonInTheirColours) {
    std::vector<Probe> probes;
    {
        engine::Engine e;
        ASSERT_TRUE(e.scenes().LoadNow("RenderSmoke"));
        e.Step(1.0 / 60.0);
        probes = {AtTile(e.scene(), "Board/North"), AtTile(e.scene(), "Board/South"),
                  AtGraphic(e.scene(), "Canvas/EndTurn")};
    }
    // Three different colours, so a picture drawn in the wrong place cannot pass.
    ASSERT_NE(std::vector<int>(probes[0].rgb, probes[0].rgb + 3),
              std::vector<int>(probes[1].rgb, probes[1].rgb + 3));
    ASSERT_NE(std::vector<int>(probes[1].rgb, probes[1].rgb + 3),
              std::vector<int>(probes[2].rgb, probes[2].rgb + 3));

    const Shot shot = Screenshot("RenderSmoke", probes);
    ExpectColours(shot, probes);
    EXPECT_GT(std::filesystem::file_size(dir_.path() / "shot.png"), 0u);
}

TEST_F(SdlFrontEndTest, DemoInterfaceShowsItsButtonOverItsBackground) {
    std::vector<Probe> probes;
    {
        engine::Engine e;
        norvane::RegisterGameComponents();
        ASSERT_TRUE(e.scenes().LoadNow("UiDemo"));
        e.Step(1.0 / 60.0);
        Probe corner = AtGraphic(e.scene(), "Canvas/Background");
        corner.x = 5;
        corner.y = 5;
        probes = {AtGraphic(e.scene(), "Canvas/Slider/Fill Area/Fill"), corner};
    }
    ASSERT_NE(std::vector<int>(probes[0].rgb, probes[0].rgb + 3),
              std::vector<int>(probes[1].rgb, probes[1].rgb + 3));
    ExpectColours(Screenshot("UiDemo", probes), probes);
}

TEST_F(SdlFrontEndTest, GreyscaleCameraTurnsTheBoardGreyButNotTheInterface) {
    std::vector<Probe> probes;
    const std::string assets = testing_support::EngineTestData().string();
    {
        testing_support::ScopedAssetDir dir(assets);
        engine::Engine e;
        ASSERT_TRUE(e.scenes().LoadNow("RenderGreyscale"));
        e.Step(1.0 / 60.0);
        probes = {AtTile(e.scene(), "Tile"), AtGraphic(e.scene(), "Canvas/Badge")};
    }
    // The tile is expected in the grey of its colour's luminance.
    const int luminance =
        static_cast<int>(std::lround(0.299 * probes[0].rgb[0] + 0.587 * probes[0].rgb[1] + 0.114 * probes[0].rgb[2]));
    ASSERT_NE(probes[0].rgb[0], probes[0].rgb[2]);
    for (int& c : probes[0].rgb) c = luminance;
    ExpectColours(Screenshot("RenderGreyscale", probes, assets), probes, 2);
}

TEST_F(SdlFrontEndTest, UnitCardTooltipCardAndYesNoPanelShowInTheirColours) {
    std::vector<Probe> probes;
    {
        engine::Engine e;
        norvane::RegisterGameComponents();
        norvane::CameraControl::CameraOccupe = false;
        ASSERT_TRUE(e.scenes().LoadNow("UiCardsSmoke"));
        e.Step(1.0 / 60.0);
        const engine::Scene& s = e.scene();
        // The dialog dims what lies under it: black at the overlay's alpha over the camera's ground.
        Probe dimmed = AtGraphic(s, "Canvas/ModalPanel/Panel", 0.2f, 0.8f);
        const engine::Color ground = engine::Camera::main()->backgroundColor;
        const engine::Color overlay = s.Find("Canvas/ModalPanel/Panel")->GetComponent<engine::Graphic>()->color;
        SetExpected(dimmed, ground * (1.0f - overlay.a) + overlay * overlay.a);
        probes = {// The card's ground away from its labels, its portrait and the critical hit's icon.
                  AtGraphic(s, "Canvas/UnitInfoTooltip", 0.9f, 0.05f),
                  AtGeneratedSprite(s, "Canvas/UnitInfoTooltip/Portrait"),
                  AtGeneratedSprite(s, "Canvas/UnitInfoTooltip/Icones/ItemButton1/Image"),
                  // The tooltip card beside its button, below its text.
                  AtGraphic(s, "TooltipCanvas/TooltipCard", 0.95f, 0.1f), AtGraphic(s, "Canvas/Aide"),
                  // Both buttons of the dialog beside their words, and the dimmed ground.
                  AtGraphic(s, "Canvas/ModalPanel/Panel/Yes", 0.1f, 0.5f),
                  AtGraphic(s, "Canvas/ModalPanel/Panel/No", 0.9f, 0.5f), dimmed};
    }
    for (const Probe& p : probes) ASSERT_TRUE(p.x > 0 || p.y > 0) << p.what << " is not shown";

    ExpectColours(Screenshot("UiCardsSmoke", probes), probes);
}

TEST_F(SdlFrontEndTest, OnAPlayerTurnEachUnitsOverlayDrawsItsHPFillBesideTheUnit) {
    // The same seed deploys the units on the same tiles in the window.
    constexpr int kFrames = 60, kSeed = 7;
    std::vector<Probe> probes;
    {
        engine::Engine e;
        ASSERT_TRUE(PlayBattle(e, "Bataille_Test", kFrames, kSeed));
        ASSERT_EQ(norvane::GameControl::GetGamePhase(), norvane::_GamePhase::Play);
        ASSERT_TRUE(norvane::FactionManager::IsPlayerTurn());
        for (const auto& ref : norvane::FactionManager::GetAllUnitsOfFaction(0)) {
            const norvane::UnitOverlay* o = ref->MonUnitOverlay.get();
            ASSERT_NE(o, nullptr);
            ASSERT_TRUE(o->object()->activeInHierarchy());
            // Just below the unit: the overlay hangs 25 pixels under the unit's screen point.
            const engine::Vector3 unit = engine::Camera::main()->WorldToScreenPoint(ref->transform().position());
            const engine::Rect bar = o->TransformbarHP->screenRect();
            EXPECT_NEAR(bar.center().x, unit.x, 1.0f);
            EXPECT_NEAR(bar.center().y, unit.y - 25.0f, 1.0f);
        }
        // The unit farthest from the middle row, clear of the turn banner that crosses the screen there.
        const norvane::UnitOverlay* o = nullptr;
        for (const auto& ref : norvane::FactionManager::GetAllUnitsOfFaction(0)) {
            const norvane::UnitOverlay* c = ref->MonUnitOverlay.get();
            const auto off = [](const norvane::UnitOverlay* x) {
                return std::fabs(x->TransformbarHP->screenRect().center().y - kHeight / 2.0f);
            };
            if (!o || off(c) > off(o)) o = c;
        }
        probes = {AtGraphicOf(o->TransformbarHP->object()->GetComponent<engine::Graphic>(), "the HP fill", 0.2f),
                  AtGraphicOf(o->TransformbarHP->object()->GetComponent<engine::Graphic>(), "the HP fill", 0.8f)};
    }
    for (const Probe& p : probes) ASSERT_TRUE(p.x > 0 || p.y > 0) << p.what << " is not shown";

    ExpectColours(Screenshot("Bataille_Test", probes, "", kFrames, kSeed), probes);
}

TEST_F(SdlFrontEndTest, ManualDeploymentShowsItsPanelOverTheHighlightedDeploymentTiles) {
    // The deployment step opens a quarter of a second into the battle; by this frame no unit is placed yet.
    constexpr int kFrames = 45, kSeed = 7;
    const std::string panel = "Vyrn_HexGrid/UIObject/MainCanvas/UnitDeployment";
    const std::string board = "Vyrn_HexGrid/HexGrid/";
    std::vector<Probe> probes;
    {
        engine::Engine e;
        ASSERT_TRUE(PlayBattle(e, "DeploymentSmoke", kFrames, kSeed));
        ASSERT_EQ(norvane::GameControl::GetGamePhase(), norvane::_GamePhase::UnitDeployment);
        ASSERT_TRUE(norvane::UIUnitDeployment::isOn);
        ASSERT_EQ(norvane::FactionManager::GetDeployingUnitList().size(), 7u);
        const engine::Scene& s = e.scene();

        // The panel's translucent ground at its lower left corner, where only the camera's ground lies
        // under it: below the board's near edge and under no other graphic that shows.
        Probe ground = AtGraphic(s, panel, 0.01f, 0.03f);
        const engine::Vector3 nearEdge = engine::Camera::main()->WorldToScreenPoint(
            s.Find(board + "Tile_0x0")->transform().position() + engine::Vector3(-0.5f, 0.0f, -0.5f));
        ASSERT_LT(ground.y, nearEdge.y - 10.0f) << "the board reaches under the panel's corner";
        const engine::Graphic* panelGraphic = s.Find(panel)->GetComponent<engine::Graphic>();
        for (const engine::UiDrawItem& item : engine::Canvas::BuildDrawList())
            if (item.graphic != panelGraphic && item.color.a > 0.0f &&
                item.screenRect.Contains({static_cast<float>(ground.x), static_cast<float>(ground.y)}))
                FAIL() << item.graphic->object()->name() << " covers the panel's corner";
        const engine::Color c = panelGraphic->color;
        ASSERT_LT(c.a, 1.0f);
        SetExpected(ground, engine::Camera::main()->backgroundColor * (1.0f - c.a) + c * c.a);

        // The highlighted deployment tile and an ordinary one farther right, away from the pointer at the
        // window's middle.
        const auto* deploy = s.Find(board + "Tile_1x6")->GetComponent<norvane::Tile>();
        const auto* plain = s.Find(board + "Tile_6x6")->GetComponent<norvane::Tile>();
        ASSERT_EQ(deploy->GetState(), norvane::_TileState::Range);
        ASSERT_EQ(plain->GetState(), norvane::_TileState::Default);

        probes = {ground,
                  // The unit on offer: its slot's ground beside the icon, and the icon's picture.
                  AtGraphic(s, panel + "/Slot0", 0.05f, 0.5f), AtGeneratedSprite(s, panel + "/Slot0/Image"),
                  // The completion button left of its word.
                  AtGraphic(s, panel + "/Terminer", 0.04f, 0.5f),
                  AtTile(s, board + "Tile_1x6"), AtTile(s, board + "Tile_6x6")};
        for (const char* opaque : {"/Slot0", "/Terminer"})
            ASSERT_EQ(s.Find(panel + opaque)->GetComponent<engine::Graphic>()->color.a, 1.0f) << opaque;
    }
    for (const Probe& p : probes) ASSERT_TRUE(p.x > 0 || p.y > 0) << p.what << " is not shown";
    // Neighbours in different colours, so that a panel or highlight missing from the picture cannot pass.
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{4, 5}})
        ASSERT_NE(std::vector<int>(probes[a].rgb, probes[a].rgb + 3),
                  std::vector<int>(probes[b].rgb, probes[b].rgb + 3))
            << probes[a].what << " and " << probes[b].what;

    ExpectColours(Screenshot("DeploymentSmoke", probes, "", kFrames, kSeed), probes);
}

TEST_F(SdlFrontEndTest, ABattlePlayedByTheComputerOnBothSidesEndsOnTheGameOverScreen) {
    // One unit against one on two tiles, so the battle ends within its first turns; the board lies clear of
    // the game-over panels, which stand over the camera's empty ground.
    constexpr int kSeed = 3;
    constexpr int kFps = 60;
    const std::string root = "Vyrn_HexGrid/UIObject/MainCanvas/GameOver/";
    struct BothSides {
        BothSides() { norvane::AIManager::playsEverySide = true; }
        ~BothSides() { norvane::AIManager::playsEverySide = false; }
    };
    std::vector<Probe> probes;
    int framesToEnd = 0;
    bool won = false;
    {
        BothSides computer;
        engine::Engine e;
        norvane::RegisterGameComponents();
        norvane::CameraControl::CameraOccupe = false;
        engine::Random::InitState(kSeed);
        ASSERT_TRUE(e.scenes().LoadNow("GameOverSmoke"));
        while (norvane::GameControl::GetGamePhase() != norvane::_GamePhase::Over && framesToEnd < 60 * kFps) {
            e.Step(1.0 / kFps);
            ++framesToEnd;
        }
        ASSERT_EQ(norvane::GameControl::GetGamePhase(), norvane::_GamePhase::Over);
        // The screen opens 0.5 s after the end and the continue button 1 s later; the battle message is
        // gone 2 s after the end.
        for (int i = 0; i < 3 * kFps; ++i) e.Step(1.0 / kFps);
        const engine::Scene& s = e.scene();
        won = s.Find(root + "Conclusion")->activeInHierarchy();
        const std::string conclusion = root + (won ? "Conclusion" : "ConclusionDefaite");
        const std::string next = root + (won ? "Victoire" : "Defaite");
        ASSERT_TRUE(s.Find(conclusion)->activeInHierarchy());
        ASSERT_TRUE(s.Find(next)->activeInHierarchy());
        probes = {OverGround(s, conclusion, 0.5f, 0.5f), OverGround(s, next, 0.03f, 0.5f),
                  AtGraphic(s, next + "/Continuer", 0.05f, 0.5f)};
        for (const std::string& panel : {conclusion, next}) {
            const engine::Rect shown = s.Find(panel)->GetComponent<engine::RectTransform>()->screenRect();
            for (const engine::Transform* tile : s.Find("Vyrn_HexGrid/HexGrid")->transform().children()) {
                const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(tile->position());
                EXPECT_FALSE(shown.Contains({at.x, at.y})) << tile->object().Path() << " lies behind " << panel;
            }
        }
    }
    for (const Probe& p : probes) ASSERT_TRUE(p.x > 0 || p.y > 0) << p.what << " is not shown";

    // The window runs on the real clock, its loop up to a tenth faster than the display: enough frames for
    // the battle and the screen, and a second to spare.
    const int frames = (framesToEnd + 3 * kFps) * 10 / 9 + kFps;
    const Shot shot = Screenshot("GameOverSmoke", probes, "", frames, kSeed, {"--ai-both"});
    const std::string log = ChildProcess::ReadFile(dir_.path() / "norvane.log");
    ASSERT_NE(log.find(won ? "Winner: 0" : "Winner: 1"), std::string::npos) << log;
    ExpectColours(shot, probes);
}

struct GlyphRun {
    int exitCode = -1;
    std::string output;
};

GlyphRun GlyphCheck(const std::string& sample) {
    testing_support::TempDir dir;
    ChildProcess game;
    GlyphRun run;
    const auto out = dir.path() / "out.txt";
    if (!game.Start(testing_support::GameBinary(),
                    {"--glyph-check", sample, "--data-dir", dir.path().string()},
                    ChildProcess::Environment({}), out))
        return run;
    run.exitCode = game.Wait();
    run.output = ChildProcess::ReadFile(out);
    return run;
}

TEST_F(SdlFrontEndTest, TheMainMenuShowsTheAnnouncementPictureDownloadedFromTheService) {
    norvane::service::ReferenceService service;
    norvane::service::ReferenceService::Options o;
    o.dataDir = dir_.path() / "service";
    ASSERT_TRUE(service.Start(o));
    Probe picture;
    {
        engine::Engine e;
        norvane::RegisterGameComponents();
        ASSERT_TRUE(e.scenes().LoadNow("MainMenu"));
        // Shown as it will be once the texts are in, and kept from fetching here.
        engine::SceneObject* holder = e.scene().Find("Canvas/Announcement");
        holder->GetComponent<norvane::Announcement>()->SetEnabled(false);
        holder->transform().GetChild(0)->object().SetActive(true);
        e.Step(1.0 / 60.0);
        picture = AtGraphic(e.scene(), "Canvas/Announcement/Panel/Image");
    }
    // The English sample picture is one flat colour.
    picture.what = "the downloaded announcement picture";
    picture.rgb[0] = 40;
    picture.rgb[1] = 90;
    picture.rgb[2] = 200;
    const Shot shot = Screenshot("MainMenu", {picture}, "", 90, std::nullopt, {"--web-service", service.Address()});
    ExpectColours(shot, {picture});
}

TEST(SdlGlyphTest, EveryScriptOfTheLanguageTablesHasARealGlyph) {
    const GlyphRun run = GlyphCheck(
        "Àà Çç Éé Èè Êê Ëë Îî Ïï Ôô Œœ Ùù Ûû Üü Ÿÿ Ññ Ää Öö ß Ąą Ęę Łł Ńń Śś Źź Żż "
        "Ğğ Şş İ ı "
        "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдеёжзийклмнопрстуфхцчшщъыьэюя "
        "中文 你好世界 战斗 胜利 失败 设置 语言 简体 繁體 「」，。！？");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("every character has a glyph"), std::string::npos) << run.output;
}

TEST(SdlGlyphTest, ACharacterNoFontHasIsReported) {
    // U+10FFFD is a private-use code point that no font of the chain draws.
    const GlyphRun run = GlyphCheck("abc \xF4\x8F\xBF\xBD 中");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("missing U+10FFFD"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("missing U+4E2D"), std::string::npos) << run.output;
}

}  // namespace
