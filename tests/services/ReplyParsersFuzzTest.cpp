/*
 * Feeds broken and randomly damaged input to the reply judge, the pipe-separated reader, the
 * number parser and the settings reader. Inputs come from a sorted corpus on disk, a few oversized
 * strings and seeded mutations of a valid text. The tests do not predict a result for each input;
 * they check rules that hold whichever way a parser decides, such as one log line per refusal. One
 * table test pins the exact piece and pair counts and the size limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "modes/daily/DailyRecordFields.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "services/Analytics_Norvane.h"
#include "services/GameWebService.h"
#include "services/OnlineSettings.h"
#include "services/PipeReply.h"
#include "support/TestAssets.h"

namespace norvane {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shared corpus of broken replies, and a few too large to keep as files.
std::vector<std::string> Corpus() {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(std::string(NORVANE_TEST_DATA_DIR) + "/web/broken_replies"))
        files.push_back(e.path());
    // Directory iteration has no specified order, so sorting keeps the "input N" numbers in
    // failure traces the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<std::string> corpus;
    for (const auto& f : files) corpus.push_back(ReadAll(f));
    // 100000 bars make 100001 empty pieces, far over the 1000 that Split accepts. The next entry
    // is a single piece of 1048576 bytes, against a limit of 256.
    corpus.push_back(std::string(100000, '|'));
    corpus.push_back(std::string(1 << 20, 'a'));
    std::string pairs;
    while (pairs.size() < (1 << 20)) pairs += "id|7|";
    corpus.push_back(pairs);
    return corpus;
}

const std::string kValidRecord =
    "saison|3|saison_date|31/01/2027|etat|1|numero_bataille|4|total_bataille|28|id|12345|budget|900|"
    "difficulte|-10|race_joueur|1|race_ennemi|2|type_bataille|3|objectif|2|regle_sp|0";

// Seeded cuts, duplications and byte flips of a valid reply.
std::vector<std::string> Mutations(const std::string& valid, int count) {
    // The fixed seed gives the same mutations on each run, so a failing input can be reproduced by
    // its number.
    engine::Random::InitState(20261227);
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        std::string m = valid;
        const int len = static_cast<int>(m.size());
        switch (engine::Random::Range(0, 3)) {
            case 0:
                m.resize(static_cast<std::size_t>(engine::Random::Range(0, len)));
                break;
            // Copies the stretch from a to b and inserts it again at b: with "abcdef", a = 1 and b
            // = 3, the result is "abcbcdef". When a equals b nothing changes.
            case 1: {
                const int a = engine::Random::Range(0, len);
                const int b = engine::Random::Range(a, len);
                m.insert(static_cast<std::size_t>(b), m.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a)));
                break;
            }
            default:
                // Each turn flips one bit of one byte. The index relies on Range leaving out its
                // upper bound, since position len is past the last character. Two flips may hit
                // the same bit and cancel out, so a mutation can equal the valid text.
                for (int k = engine::Random::Range(1, 6); k > 0; --k)
                    m[static_cast<std::size_t>(engine::Random::Range(0, len))] ^=
                        static_cast<char>(1 << engine::Random::Range(0, 8));
        }
        out.push_back(m);
    }
    return out;
}

bool Allowed(const std::string& key) {
    return std::find(kDailyRecordFields.begin(), kDailyRecordFields.end(), key) != kDailyRecordFields.end();
}

TEST(ReplyParsersFuzzTest, BrokenRepliesGoThroughTheFailureRuleAndTheReaderWithoutWritingOutsideTheAllowList) {
    std::vector<std::string> inputs = Corpus();
    for (std::string& m : Mutations(kValidRecord, 400)) inputs.push_back(std::move(m));
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE("input " + std::to_string(i));
        engine::LogCapture cap;
        engine::HttpResponse res;
        res.status = 200;
        res.body = inputs[i];
        const WebReply reply = GameWebService::Judge("/dailyrun/index.php", res);
        // Whichever stage refuses the input must log exactly one line, and the later stages are
        // then skipped.
        if (!reply.ok) {
            EXPECT_EQ(cap.Lines().size(), 1u);
            continue;
        }
        const auto pieces = PipeReply::Split("Daily record", reply.text);
        if (!pieces) {
            EXPECT_EQ(cap.Lines().size(), 1u);
            continue;
        }
        const auto pairs = PipeReply::Pairs(*pieces);
        const auto kept = PipeReply::Allowed("Daily record", pairs, kDailyRecordFields);
        for (const auto& [k, v] : kept) EXPECT_TRUE(Allowed(k)) << k;
        const auto refused = static_cast<std::size_t>(
            std::count_if(pairs.begin(), pairs.end(), [](const auto& p) { return !Allowed(p.first); }));
        // Every pair is either kept or refused, repeated keys included. Three pairs with one
        // unknown key must give two kept, one refused and one log line.
        EXPECT_EQ(kept.size() + refused, pairs.size());
        EXPECT_EQ(cap.Lines().size(), refused);
    }
}

TEST(ReplyParsersFuzzTest, TheReaderKeepsEmptyPiecesAndDropsALastUnpairedOne) {
    struct Case {
        const char* text;
        std::size_t pieces;
        std::size_t pairs;
    };
    // Pieces are the bars plus one, and pairs are half of that rounded down: "a||b|" splits into
    // "a", "", "b" and "", which makes two pairs, while "a|1|b" leaves "b" unpaired.
    const Case cases[] = {{"", 1, 0}, {"a", 1, 0}, {"a|1", 2, 1}, {"a|1|b", 3, 1}, {"||", 3, 1}, {"a||b|", 4, 2}};
    for (const Case& c : cases) {
        const auto p = PipeReply::Split("test", c.text);
        ASSERT_TRUE(p) << c.text;
        EXPECT_EQ(p->size(), c.pieces) << c.text;
        EXPECT_EQ(PipeReply::Pairs(*p).size(), c.pairs) << c.text;
    }
    // 999 bars give exactly 1000 pieces, the most allowed; one more bar is refused. A piece may
    // likewise hold 256 characters but not 257.
    EXPECT_TRUE(PipeReply::Split("test", std::string(999, '|')));
    EXPECT_FALSE(PipeReply::Split("test", std::string(1000, '|')));
    EXPECT_TRUE(PipeReply::Split("test", std::string(256, 'x')));
    EXPECT_FALSE(PipeReply::Split("test", std::string(257, 'x')));
}

TEST(ReplyParsersFuzzTest, MonParseReadsOnlyNumbersOfItsForm) {
    const std::regex form("-?[0-9]+(\\.[0-9]+)?");
    std::vector<std::string> inputs = Corpus();
    for (std::string& m : Mutations("-1234.5678", 300)) inputs.push_back(std::move(m));
    for (const std::string& in : inputs) {
        const auto v = Analytics_Norvane::MonParse(in);
        // The check runs one way: input that is accepted must match the whole pattern, but
        // refusing a well-formed number would not fail here.
        if (v) {
            EXPECT_TRUE(std::regex_match(in, form)) << in;
        }
    }
}

TEST(ReplyParsersFuzzTest, TheSettingsReaderFallsBackWithAWarningAndNeverLogsTheSecret) {
    testing_support::TempDir dir;
    const auto user = dir.path() / "online.json";
    const std::string shippedSecret = OnlineSettings{}.season_checksum_suffix;
    std::vector<std::string> inputs = Corpus();
    const std::string valid = "{\"web_service\": \"https://example.org/\", \"request_timeout_seconds\": 9, "
                              "\"season_checksum_suffix\": \"0123456789ABCDEF0123456789ABC\"}";
    for (std::string& m : Mutations(valid, 300)) inputs.push_back(std::move(m));
    const std::regex hex("[0-9A-F]{29}");
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE("input " + std::to_string(i));
        std::ofstream(user, std::ios::binary | std::ios::trunc) << inputs[i];
        engine::LogCapture cap;
        const OnlineSettings s = OnlineSettings::Read({}, user, std::nullopt);
        // A stored address must already be in normal form, so normalising it again changes
        // nothing. An address that is refused turns into an empty string and fails the comparison
        // unless the stored one is empty too.
        EXPECT_TRUE(OnlineSettings::NormaliseAddress(s.web_service).value_or("") == s.web_service);
        EXPECT_GT(s.request_timeout_seconds, 0);
        EXPECT_LE(s.request_timeout_seconds, 300);
        EXPECT_TRUE(std::regex_match(s.season_checksum_suffix, hex));
        for (const auto& line : cap.Lines()) {
            EXPECT_EQ(line.text.find(s.season_checksum_suffix), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find(shippedSecret), std::string::npos) << line.text;
        }
        // With exceptions turned off, a text that does not parse gives a discarded value. Such a
        // text, or one that is not an object, must warn once; an object may hold several bad
        // entries, so its warnings are not counted.
        const auto doc = nlohmann::json::parse(inputs[i], nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 1u);
        }
    }
}

}  // namespace
}  // namespace norvane
