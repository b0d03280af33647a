// Rule numbers and fixed text slots are read through their names (units/TemplateIds.h, text/TextSlots.h):
// a bare number in a rule cannot be found again when a template or a slot moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Comments and the insides of string and character literals become spaces; line breaks stay.
std::string CodeOnly(const std::string& src) {
    std::string out = src;
    std::size_t i = 0;
    auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < out.size(); ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    while (i < src.size()) {
        if (src.compare(i, 2, "//") == 0) {
            const std::size_t end = src.find('\n', i);
            blank(i, end == std::string::npos ? src.size() : end);
            i = end == std::string::npos ? src.size() : end;
        } else if (src.compare(i, 2, "/*") == 0) {
            const std::size_t end = src.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? src.size() : end + 2;
            blank(i, stop);
            i = stop;
        } else if (src.compare(i, 2, "R\"") == 0 &&
                   (i == 0 || !std::isalnum(static_cast<unsigned char>(src[i - 1])))) {
            const std::size_t open = src.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = src.find(close, open);
            const std::size_t stop = end == std::string::npos ? src.size() : end + close.size();
            blank(i + 1, stop);
            i = stop;
        } else if (src[i] == '"' ||
                   (src[i] == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(src[i - 1]))))) {
            // A quote after a hex digit is a digit separator (1'000), not a character literal.
            const char q = src[i];
            std::size_t k = i + 1;
            while (k < src.size() && src[k] != q && src[k] != '\n') k += src[k] == '\\' ? 2 : 1;
            blank(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// The end of the block that holds `from`: the first closing brace below the starting depth.
std::size_t BlockEnd(const std::string& code, std::size_t from) {
    int depth = 0;
    for (std::size_t k = from; k < code.size(); ++k) {
        if (code[k] == '{') ++depth;
        if (code[k] == '}' && --depth < 0) return k;
    }
    return code.size();
}

int LineOf(const std::string& code, std::size_t at) {
    return 1 +
           static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Every place of the code that compares a template number with a literal, picks a switch case of one by a
// literal, declares a rule number of its own, or reads a fixed text slot by its number: "line: text".
std::vector<std::string> BareNumbers(const std::string& source) {
    const std::string code = CodeOnly(source);
    std::vector<std::string> found;
    auto note = [&](std::size_t at, std::size_t length) {
        found.push_back(std::to_string(LineOf(code, at)) + ": " + code.substr(at, length));
    };
    auto each = [&](const std::regex& re, std::size_t from, std::size_t to, auto&& onMatch) {
        auto begin = code.begin() + static_cast<std::ptrdiff_t>(from);
        auto end = code.begin() + static_cast<std::ptrdiff_t>(to);
        for (std::sregex_iterator it(begin, end, re), last; it != last; ++it)
            onMatch(from + static_cast<std::size_t>(it->position(0)), *it);
    };
    const std::size_t all = code.size();
    const std::string cmp = R"((?:==|!=|<=|>=|<|>))";
    auto has = [&](const char* word) { return code.find(word) != std::string::npos; };

    if (has("prefabID")) {
        // A template number compared with a literal, either way round.
        static const std::regex direct(R"(\bprefabID\s*(?:==|!=|<=|>=|<|>)\s*\d+|)"
                                       R"(\b\d+\s*(?:==|!=)\s*[\w.>\-]*\bprefabID\b)");
        each(direct, 0, all, [&](std::size_t at, const std::smatch& m) { note(at, m.length(0)); });

        // A template number kept in a variable (const int t = unit->prefabID;), then compared or switched on.
        std::vector<std::string> holders;
        static const std::regex holder(
            R"(\b(?:const\s+)?(?:int|auto)\s+(\w+)\s*=\s*[\w.>\-\[\]()]*\bprefabID\s*;)");
        each(holder, 0, all, [&](std::size_t at, const std::smatch& m) {
            const std::string name = m.str(1);
            holders.push_back(name);
            const std::size_t from = at + static_cast<std::size_t>(m.length(0));
            const std::regex use(R"(\b)" + name + R"(\s*)" + cmp + R"(\s*\d+|\b\d+\s*)" + cmp + R"(\s*)" +
                                 name + R"(\b)");
            each(use, from, BlockEnd(code, from),
                 [&](std::size_t u, const std::smatch& mu) { note(u, mu.length(0)); });
        });

        // Cases picked by a literal in a switch on a template number.
        static const std::regex sw(R"(\bswitch\s*\(([^)]*)\)\s*\{)");
        each(sw, 0, all, [&](std::size_t at, const std::smatch& m) {
            const std::string subject = m.str(1);
            bool onNumber = subject.find("prefabID") != std::string::npos;
            for (const std::string& h : holders)
                onNumber = onNumber || std::regex_match(subject, std::regex(R"(\s*)" + h + R"(\s*)"));
            if (!onNumber) return;
            const std::size_t body = at + static_cast<std::size_t>(m.length(0));
            const std::size_t end = BlockEnd(code, body);
            int depth = 0;
            for (std::size_t k = body; k < end; ++k) {
                if (code[k] == '{') ++depth;
                if (code[k] == '}') --depth;
                if (depth != 0 || code.compare(k, 4, "case") != 0) continue;
                if (k > body && (std::isalnum(static_cast<unsigned char>(code[k - 1])) || code[k - 1] == '_'))
                    continue;
                std::size_t d = k + 4;
                while (d < end && std::isspace(static_cast<unsigned char>(code[d]))) ++d;
                if (d == k + 4 || d >= end || !std::isdigit(static_cast<unsigned char>(code[d]))) continue;
                while (d < end && std::isdigit(static_cast<unsigned char>(code[d]))) ++d;
                note(k, d - k);
            }
        });
    }

    if (has("constexpr")) {
        // A rule number named on its own (constexpr int kSleepAbility = 5;) instead of in the shared header.
        static const std::regex ownName(R"(\bconstexpr\s+int\s+k\w*(?:Ability|Template|Effect)\s*=\s*\d+)");
        each(ownName, 0, all, [&](std::size_t at, const std::smatch& m) { note(at, m.length(0)); });
    }

    if (has("Ltxt") || has("L[") || has("L()[")) {
        // A fixed text slot read by its number: Ltxt[105], L[63], L()[38], Ltxt[c ? 93 : 54].
        static const std::regex read(R"(\b(?:Ltxt|L\(\)|L)\s*\[)");
        each(read, 0, all, [&](std::size_t at, const std::smatch& m) {
            const std::size_t open = at + static_cast<std::size_t>(m.length(0));
            std::size_t close = open;
            for (int depth = 1; close < code.size() && depth > 0; ++close) {
                if (code[close] == '[') ++depth;
                if (code[close] == ']') --depth;
            }
            const std::string inside = code.substr(open, close - open - 1);
            static const std::regex literal(R"(^\s*\d|[?:]\s*\d)");
            if (std::regex_search(inside, literal)) note(at, close - at);
        });
    }
    return found;
}

struct Case {
    const char* code;
    std::size_t bare;
};

class NamedNumbersScan : public ::testing::TestWithParam<Case> {};

TEST_P(NamedNumbersScan, FindsEachBareForm) {
    const auto found = BareNumbers(GetParam().code);
    std::string list;
    for (const auto& f : found) list += "\n  " + f;
    EXPECT_EQ(found.size(), GetParam().bare) << GetParam().code << list;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, NamedNumbersScan,
    ::testing::Values(
        Case{"if (u->prefabID == 26) f();", 1}, Case{"if (unit->prefabID != 44 || x) return;", 1},
        Case{"if (e.prefabID==5) v -= 1;", 1}, Case{"bool b = 38 == unit->prefabID;", 1},
        Case{"void f(Unit* u) { const int t = u->prefabID; if (t == 37) g(); if (t >= 49 && t <= 52) h(); }",
             3},
        Case{"void f(Unit* u) { auto c = caster->prefabID; return 0 == c; }", 1},
        Case{"switch (unit->prefabID) { case 0: return a; case 25: { switch (k) { case 1: break; } } }", 2},
        Case{"void f() { const int t = u->prefabID; switch (t) { case 46: break; default: break; } }", 1},
        Case{"constexpr int kSleepAbility = 5;", 1}, Case{"constexpr int kScoutTemplate = 26;", 1},
        Case{"s = Localisation::Ltxt[105];", 1}, Case{"s = L[63] + L()[38];", 2},
        Case{"s = Localisation::Ltxt[singulier ? 93 : 54];", 1},
        // Named numbers, offsets from a named slot, comments and texts are fine.
        Case{"if (u->prefabID == TemplateIds::kScout) f();", 0},
        Case{"const int t = u->prefabID; if (t == TemplateIds::kOrak) g(); if (n == 3) h();", 0},
        Case{"switch (unit->prefabID) { case kHealingHeroWide: break; } switch (mode) { case 0: break; }", 0},
        Case{"s = Ltxt[RefTexte + 1] + L[TextSlots::kRange] + Ltxt[At(Names, t, 0)];", 0},
        Case{"constexpr int kTwoAllies = TemplateIds::kTwoAlliesEffect; constexpr int kEffectSlots = 8;", 0},
        Case{"// prefabID == 26 and Ltxt[105]\nLog(\"prefabID == 5 in Ltxt[419]\"); /* case 5: */", 0},
        Case{"int count = 1'000; if (u->prefabID == TemplateIds::kElemental) f();", 0}));

// The game's own code; the engine, the tests and the text tables are left out.
constexpr const char* kGameFolders[] = {"foundation", "battle", "units",    "ui", "scripted",
                                        "campaign",   "modes",  "services", "app"};

TEST(NamedNumbers, GameCodeReadsRuleNumbersAndTextSlotsByName) {
    const fs::path root = fs::path(NORVANE_TEST_DATA_DIR).parent_path().parent_path();
    bool sawUnit = false;
    std::vector<std::string> found;
    for (const char* folder : kGameFolders) {
        ASSERT_TRUE(fs::is_directory(root / folder)) << root / folder;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& p = entry.path();
            if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
            const std::string rel = fs::relative(p, root).generic_string();
            if (rel == "units/TemplateIds.h") continue;
            sawUnit = sawUnit || rel == "units/Unit.cpp";
            std::ifstream in(p);
            std::stringstream text;
            text << in.rdbuf();
            for (const std::string& f : BareNumbers(text.str())) found.push_back(rel + ":" + f);
        }
    }
    EXPECT_TRUE(sawUnit) << "the scan did not reach units/Unit.cpp under " << root;
    std::string list;
    for (const auto& f : found) list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << "name these in units/TemplateIds.h or text/TextSlots.h:" << list;
}

}  // namespace
