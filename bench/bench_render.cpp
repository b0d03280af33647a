// Drawing figures on SDL's software renderer: a 30x30 hex board with 40 tokens and 150 labels; the time
// per iteration is the time of one frame.
// NORVANE_BENCH_SHOT=FILE writes the drawn picture once, to see what is measured.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchGoals.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;
using engine::sdl::SdlOffscreen;

namespace {

// These numbers are also spelled out in the name of the first benchmark, under which main looks up
// its goal, so a change here calls for the same change in both places.
constexpr int kColumns = 30;
constexpr int kRows = 30;
constexpr int kTokens = 40;
constexpr int kLabels = 150;

MaterialPtr Mat(const std::string& name, const char* hex) {
    auto m = std::make_shared<Material>(name);
    // The parsed colour is dereferenced without a test, so every string passed in must be a valid
    // hex colour.
    m->SetColor(*Color::FromHex(hex));
    return m;
}

// Kept so that the changing-labels run can rewrite the texts. The pointers belong to components in
// the scene and are usable only while the engine lives.
struct Board {
    std::vector<Text*> labels;
};

Board BuildBoard() {
    Board board;
    SceneObject* cam = CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition(Vector3(10.9f, 24.0f, -9.0f));
    cam->transform().SetEulerAngles(Vector3(58.0f, 0.0f, 0.0f));
    cam->AddComponent<Camera>()->fieldOfView = 55.0f;

    // The order matters: index 0 is the plain ground that the tile loop falls back to.
    const MaterialPtr states[] = {Mat("HexTile_Normal", "#8FA37A"),  Mat("HexTile_Walkable", "#6FB7E0"),
                                  Mat("HexTile_Hostile", "#D9433B"), Mat("HexTile_Range", "#E8953A"),
                                  Mat("HexTile_ABAll", "#A070D0"),   Mat("HexTile_Unwalkable", "#3A3A3A"),
                                  Mat("HexTile_Selected", "#F2D649")};
    const Quaternion flat = Quaternion::Euler(-90.0f, 0.0f, 0.0f);
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            SceneObject* tile = CreateObject("Tile");
            // Odd columns are shifted by 0.433, half the row spacing of 0.866, so that the hexes
            // interlock. Column 3, row 2 lies at x = 2.25, z = 2.165.
            tile->transform().SetPosition(Vector3(c * 0.75f, 0.0f, r * 0.866f + (c % 2) * 0.433f));
            tile->transform().SetRotation(flat);
            auto* renderer = tile->AddComponent<Renderer>();
            renderer->shape = ShapeKind::HexTile;
            // Mostly plain ground, with every highlighted state somewhere on the board.
            const int pick = (c * 7 + r * 3) % 11;
            // The remainder runs from 0 to 10, and 7 to 10 fall back to index 0. Plain ground so
            // gets five of eleven values and each other state one: column 2, row 0 gives 14 % 11 =
            // 3, the range colour.
            renderer->SetSharedMaterial(states[pick < 7 ? pick : 0]);
        }
    }
    const MaterialPtr factions[] = {Mat("Player", "#2F6FD6"), Mat("Enemy", "#C0392B")};
    for (int i = 0; i < kTokens; ++i) {
        SceneObject* unit = CreateObject(i % 2 ? "Orc" : "Knight");
        // Multiplying by 7 and 11 scatters the tokens without a random generator. The pattern
        // repeats after 30, so tokens 30 to 39 share the tiles of tokens 0 to 9.
        const int c = (i * 7) % kColumns, r = (i * 11) % kRows;
        unit->transform().SetPosition(Vector3(c * 0.75f, 0.05f, r * 0.866f + (c % 2) * 0.433f));
        auto* renderer = unit->AddComponent<Renderer>();
        renderer->shape = ShapeKind::Token;
        renderer->size = Vector3(0.7f, 0.7f, 0.7f);
        renderer->SetSharedMaterial(factions[i % 2]);
        // Health runs from 0.0 to 0.9 in steps of a tenth, so the tokens are drawn at different
        // levels; token 17 gets 0.7.
        renderer->material().SetFloat("_Health", static_cast<float>(i % 10) / 10.0f);
    }

    SceneObject* canvas = CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < kLabels; ++i) {
        SceneObject* o = CreateObject("Label", &canvas->transform());
        auto* text = o->AddComponent<Text>();
        text->text =
            "Unit " + std::to_string(i) + " <color=#FFD166>" + std::to_string(10 + i % 40) + "</color> HP";
        // Sizes cycle through 14, 16 and 18, so the labels don't all share one font size.
        text->fontSize = 14 + i % 3 * 2;
        text->color = Color::white;
        auto* rt = o->GetComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = Vector2(0.0f, 0.0f);
        // Six columns and 25 rows. The last label, i = 149, starts at (1060, 754) and ends at
        // (1260, 782), just inside a 1280 x 800 picture.
        rt->anchoredPosition = Vector2(10.0f + (i % 6) * 210.0f, 10.0f + (i / 6) * 31.0f);
        rt->sizeDelta = Vector2(200.0f, 28.0f);
        board.labels.push_back(text);
    }
    return board;
}

// The engine is not stepped here, so a timed frame holds drawing alone and no game updates.
void Frame(SdlOffscreen& out, Engine& e) {
    out.BeginFrame();
    out.DrawScene(e.scene());
    out.EndFrame();
}

void Run(benchmark::State& state, bool changingLabels) {
    Log::SetStderr(false);
    Engine e;
    SdlOffscreen out(1280, 800);
    if (!out.ok()) {
        // Marking the run as failed does not leave the function, so the return has to follow
        // before the timing loop is reached.
        state.SkipWithError("no software renderer or fonts");
        return;
    }
    Board board = BuildBoard();
    // One step and one drawn frame come before the timing, so first-time work such as rendering
    // the initial texts is not measured. The optional picture is taken from this frame.
    e.Step(1.0 / 60.0);
    Frame(out, e);
    if (const char* shot = std::getenv("NORVANE_BENCH_SHOT")) out.Capture(shot);

    const auto rendersBefore = out.textRenders();
    long long frame = 0;
    for (auto _ : state) {
        // The frame number makes each text new in every frame. Building the strings is inside the
        // timed loop and so part of this variant's figure.
        if (changingLabels)
            for (std::size_t i = 0; i < board.labels.size(); ++i)
                board.labels[i]->text = "Unit " + std::to_string(i) + " turn " + std::to_string(frame);
        Frame(out, e);
        ++frame;
    }
    // Only text renders since the warm-up frame count: 1500 over 10 frames give 150. The lower
    // bound of 1 avoids dividing by zero when no frame was drawn.
    state.counters["text_renders_per_frame"] =
        benchmark::Counter(static_cast<double>(out.textRenders() - rendersBefore) /
                           static_cast<double>(std::max<long long>(1, frame)));
}

void BM_RenderBoard30x30_40Tokens_150Labels(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_RenderBoard30x30_40Tokens_150Labels)->Unit(benchmark::kMillisecond);

// The same frame with every label's text changed each frame: what the text cache saves.
void BM_RenderBoardWithChangingLabels(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_RenderBoardWithChangingLabels)->Unit(benchmark::kMillisecond);

}  // namespace

// Only the unchanged board is held against a goal, 8 ms of CPU time a frame; the variant with
// changing labels appears in the table alone.
int main(int argc, char** argv) {
    return bench_goals::RunWithGoals(argc, argv, {{"BM_RenderBoard30x30_40Tokens_150Labels", 8, "ms"}});
}
