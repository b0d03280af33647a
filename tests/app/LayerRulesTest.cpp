// The layers of the source tree: only the SDL front end sees SDL, the engine sees no game code, and the
// battle core and the units reach the HUD only through the events they publish.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/TestAssets.h"

namespace {

namespace fs = std::filesystem;

struct LayerViolation {
    std::string file;  // relative to the root, with '/'
    int line = 0;
    std::string include;
    std::string rule;
};

// The scanned files are kept beside the violations because an empty list of violations proves
// nothing unless the walk reached the code.
struct LayerReport {
    std::vector<LayerViolation> violations;
    std::set<std::string> scanned;
};

// "ui/UI.h" gives "ui". A path without a slash comes back whole, since find then returns npos;
// callers that mean a folder must check for the slash themselves.
std::string FirstPart(const std::string& path) {
    return path.substr(0, path.find('/'));
}

// Searching backwards from position 0 can match at the very start only, so the rest of the string
// is not scanned.
bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// Matches "SDL.h", "SDL_image.h" and "SDL2/SDL_ttf.h". The match is case-sensitive and allows no
// other folder, so the project's own "platform/sdl/SdlWindow.h" is not taken for SDL.
bool IsSdlHeader(const std::string& include) {
    static const std::regex sdl(R"(^(SDL2/)?SDL[^/]*$)");
    return std::regex_match(include, sdl);
}

// The slash is required so that a bare header name equal to one of these folders is not mistaken
// for game code.
bool IsGameCode(const std::string& include) {
    static const std::set<std::string> game = {"foundation", "battle",   "units", "ui",
                                               "scripted",   "campaign", "modes", "services",
                                               "text",       "app",      "game"};
    return include.find('/') != std::string::npos && game.count(FirstPart(include)) > 0;
}

// Every source file under root, build folders and hidden ones left out.
LayerReport CheckLayerRules(const fs::path& root) {
    LayerReport report;
    std::error_code ec;
    // Without this early return, a wrong path would give an empty walk that looks like a tree
    // without violations.
    if (!fs::is_directory(root, ec)) {
        report.violations.push_back({root.string(), 0, "", "the source folder cannot be read"});
        return report;
    }
    // Anchored at the start of the line but tolerant of spaces, so "  #  include <SDL2/SDL.h>" is
    // caught while an include behind "//" is not. The group captures the path without its quotes
    // or brackets.
    static const std::regex includeLine(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    // Errors go into ec instead of being thrown, and either an error or the end stops the loop.
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Folders starting with a dot are skipped at every depth, those starting with "build" at
        // the top level only, so a deeper folder such as "battle/builders" would still be checked.
        if (it->is_directory() && (StartsWith(name, ".") || (it.depth() == 0 && StartsWith(name, "build")))) {
            // Must be called before the iterator moves on, as it cancels the descent into the
            // current folder.
            it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (!it->is_regular_file() || (ext != ".h" && ext != ".hpp" && ext != ".cpp" && ext != ".cc"))
            continue;
        // The generic form uses forward slashes on every platform, which the prefix tests below
        // depend on.
        const std::string file = it->path().lexically_relative(root).generic_string();
        report.scanned.insert(file);
        const bool inPlatform = StartsWith(file, "platform/");
        // Files here count as platform code too: they may include SDL but are still barred from
        // game code.
        const bool inSdl = StartsWith(file, "platform/sdl/");
        const bool inCore = StartsWith(file, "units/") || StartsWith(file, "battle/");
        std::ifstream in(it->path());
        std::string text;
        // Lines are counted from 1, as editors show them, which leaves 0 free for faults of the
        // walk.
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch m;
            if (!std::regex_search(text, m, includeLine)) continue;
            const std::string include = m[1];
            // A header beside the file is found first, whatever its folder's name.
            if (fs::exists(it->path().parent_path() / include, ec)) continue;
            if (!inSdl && IsSdlHeader(include))
                report.violations.push_back({file, line, include, "SDL header outside platform/sdl/"});
            if (inPlatform && IsGameCode(include))
                report.violations.push_back({file, line, include, "engine includes game code"});
            // The slash test is needed because FirstPart returns a plain "ui" unchanged.
            if (inCore && FirstPart(include) == "ui" && include.find('/') != std::string::npos)
                report.violations.push_back({file, line, include, "battle or unit code includes the HUD"});
        }
    }
    // A walk that broke off has checked part of the tree, so the error is reported as a violation
    // too.
    if (ec)
        report.violations.push_back(
            {root.string(), 0, "", "the source folder cannot be walked: " + ec.message()});
    return report;
}

// Gives one line per violation, such as "units/UnitRewind.cpp:1: ui/UnitOverlay.h (battle or unit
// code includes the HUD)".
std::string Describe(const std::vector<LayerViolation>& violations) {
    std::string out;
    for (const LayerViolation& v : violations)
        out += v.file + ":" + std::to_string(v.line) + ": " + v.include + " (" + v.rule + ")\n";
    return out;
}

// Checks the real source tree, whose folder comes from the NORVANE_SOURCE_DIR macro.
TEST(LayerRulesTest, TheSourceTreeKeepsItsLayers) {
    const LayerReport report = CheckLayerRules(NORVANE_SOURCE_DIR);
    EXPECT_TRUE(report.violations.empty()) << Describe(report.violations);
    // The walk reached each layer, the front end and the game's executable.
    for (const char* file : {"platform/Engine.cpp", "platform/sdl/SdlWindow.cpp", "units/UnitRewind.cpp",
                             "battle/camera/CameraControl.cpp", "app/main.cpp"})
        EXPECT_TRUE(report.scanned.count(file)) << file;
}

// Builds a small tree with good and bad includes and expects exactly the bad ones back. The
// allowed rows matter as much: platform/Renderer.cpp may include "ui/Canvas.h" because the next
// row plants that header beside it in platform/ui, and build-x lies in a skipped folder.
TEST(LayerRulesTest, PlantedIncludesAreEachReported) {
    struct Planted {
        std::string file;
        std::string text;
        std::string rule;  // empty: allowed
    } planted[] = {
        {"platform/sdl/SdlWindow.cpp", "#include <SDL.h>\n#include \"platform/Log.h\"\n", ""},
        {"platform/sdl/SdlFonts.cpp", "#include <SDL2/SDL_ttf.h>\n", ""},
        {"app/Application.cpp", "#include \"units/Unit.h\"\n#include \"ui/UI.h\"\n", ""},
        {"ui/UnitOverlay.cpp", "#include \"units/Unit.h\"\n", ""},
        {"units/Unit.cpp", "#include \"battle/flow/GateHold.h\"\n// #include in a comment: \"ui/UI.h\"\n",
         ""},
        {"platform/Renderer.cpp", "#include \"ui/Canvas.h\"\n", ""},
        {"platform/ui/Canvas.h", "#pragma once\n", ""},
        {"build-x/units/Generated.cpp", "#include \"ui/UI.h\"\n#include <SDL.h>\n", ""},
        {"app/main.cpp", "  #  include <SDL2/SDL.h>\n", "SDL header outside platform/sdl/"},
        {"tests/sdl/WindowTest.cpp", "#include \"SDL_image.h\"\n", "SDL header outside platform/sdl/"},
        {"platform/Engine.cpp", "#include <vector>\n#include \"battle/flow/GameControl.h\"\n",
         "engine includes game code"},
        {"platform/sdl/SdlFrontEnd.cpp", "#include \"app/Application.h\"\n", "engine includes game code"},
        {"units/UnitRewind.cpp", "#include \"ui/UnitOverlay.h\"\n", "battle or unit code includes the HUD"},
        {"battle/camera/CameraControl.h", "#include <ui/UI.h>\n", "battle or unit code includes the HUD"},
    };
    testing_support::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    // The whole tree is written before the check, since whether an include is allowed can depend
    // on another planted file.
    for (const Planted& p : planted) {
        fs::create_directories((dir.path() / p.file).parent_path());
        std::ofstream(dir.path() / p.file) << p.text;
    }

    const LayerReport report = CheckLayerRules(dir.path());
    std::vector<std::pair<std::string, std::string>> found;
    for (const LayerViolation& v : report.violations) found.emplace_back(v.file, v.rule);
    std::vector<std::pair<std::string, std::string>> expected;
    for (const Planted& p : planted)
        if (!p.rule.empty()) expected.emplace_back(p.file, p.rule);
    // The order of a directory walk is unspecified, so both lists are sorted before they are
    // compared.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected) << Describe(report.violations);

    const auto rewind =
        std::find_if(report.violations.begin(), report.violations.end(),
                     [](const LayerViolation& v) { return v.file == "units/UnitRewind.cpp"; });
    // The iterator is dereferenced next, so the test has to stop here if the entry was not found.
    ASSERT_NE(rewind, report.violations.end());
    // The comparison above leaves out line and include, so one violation is checked in full.
    EXPECT_EQ(rewind->line, 1);
    EXPECT_EQ(rewind->include, "ui/UnitOverlay.h");
}

// Exactly one violation is expected, so a mistyped source folder makes the layer test fail instead
// of passing on nothing.
TEST(LayerRulesTest, AMissingRootIsReportedNotPassed) {
    const LayerReport report = CheckLayerRules("/nonexistent/norvane-source");
    ASSERT_EQ(report.violations.size(), 1u);
    EXPECT_EQ(report.violations[0].rule, "the source folder cannot be read");
}

}  // namespace
