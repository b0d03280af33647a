/*
 * Turns a reply of the web service into key-value pairs in three steps: Split cuts the text, Pairs
 * joins neighbouring pieces, and Allowed filters by key. Split gives up the whole reply when a
 * limit is passed, while Allowed drops single pairs and keeps the rest. No state is held between
 * calls; `what` only names the request in the log.
 */
#include "services/PipeReply.h"

#include <algorithm>

#include "platform/Log.h"

namespace norvane {
namespace {

// A key as a log may show it: a plain name as it is, anything else (hostile bytes) by its length.
std::string Printable(std::string_view key) {
    const bool plain = !key.empty() && key.size() <= 64 && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    return plain ? "\"" + std::string(key) + "\"" : "a key of " + std::to_string(key.size()) + " bytes";
}

}  // namespace

std::optional<std::vector<std::string>> PipeReply::Split(std::string_view what, std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        // After a final "|" `start` equals the text's size, which substr accepts, so "a|" gives
        // "a" and an empty piece. An empty text gives one empty piece.
        const std::string_view piece = text.substr(start, bar == std::string_view::npos ? text.npos : bar - start);
        if (piece.size() > kMaxPieceBytes) {
            engine::Log::Warning(std::string(what) + ": a piece of the reply is over " +
                                 std::to_string(kMaxPieceBytes) + " bytes; the reply is not used");
            return std::nullopt;
        }
        // Tested before the piece is added, so exactly 1000 pieces pass and the next one refuses
        // the reply.
        if (pieces.size() == kMaxPieces) {
            engine::Log::Warning(std::string(what) + ": the reply has over " + std::to_string(kMaxPieces) +
                                 " pieces; the reply is not used");
            return std::nullopt;
        }
        pieces.emplace_back(piece);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return pieces;
}

std::vector<std::pair<std::string, std::string>> PipeReply::Pairs(const std::vector<std::string>& pieces) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // Five pieces give the pairs (0,1) and (2,3). The bound is written without a subtraction,
    // which would wrap round for an empty list.
    for (std::size_t k = 0; 2 * k + 1 < pieces.size(); ++k) pairs.emplace_back(pieces[2 * k], pieces[2 * k + 1]);
    return pairs;
}

std::vector<std::pair<std::string, std::string>> PipeReply::Allowed(
    std::string_view what, std::vector<std::pair<std::string, std::string>> pairs,
    std::span<const std::string_view> allowed) {
    std::vector<std::pair<std::string, std::string>> kept;
    for (auto& p : pairs) {
        // Keys must match exactly, case included. Order is kept, and a repeated key stays
        // repeated, so the caller meets its values in reply order.
        if (std::find(allowed.begin(), allowed.end(), p.first) != allowed.end()) {
            kept.push_back(std::move(p));
        } else {
            engine::Log::Warning(std::string(what) + ": the reply may not write " + Printable(p.first) +
                                 "; ignored");
        }
    }
    return kept;
}

}  // namespace norvane
