#include "battle/board/AStar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/board/TileAStar.h"
#include "platform/Log.h"

namespace norvane {

namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// What a search needs of a tile, cached when its node is made: tiles never move after the board set-up.
struct Slot {
    TileAStar* node = nullptr;
    Tile* tile = nullptr;
    engine::Vector3 pos;
    int cx = 0, cy = 0, cz = 0;
    bool hex = false;
};

// One node's state in a search; stale (Unassigned, no parent) unless stamped with the current generation,
// so nothing needs resetting between searches.
struct NodeState {
    std::uint32_t gen = 0;
    _AStarListState state = _AStarListState::Unassigned;
    // Alive, and walkable with no unit, read once per search.
    bool present = false;
    bool free = false;
    float g = 0, h = 0, f = 0;
    std::uint32_t parent = kNone;
    std::uint32_t order = 0;
};

// The open list as a binary heap keyed by (F, order of first entry): its top is exactly the tile a linear
// scan of the list in entry order would pick. Scores are never negative, so the bits of F order like F
// and the pair packs into one integer. Improved scores push a fresh key; stale ones are skipped.
std::uint64_t OpenKey(float f, std::uint32_t order) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return (static_cast<std::uint64_t>(bits) << 32) | order;
}

// A node's connected neighbours as slots, rebuilt when any neighbour list or node has changed since.
struct LinkSet {
    static constexpr std::uint32_t kInline = 8;
    std::uint32_t epoch = 0;
    std::uint32_t count = 0;
    std::array<std::uint32_t, kInline> ids{};
};

// Reused by every search, so that after warm-up a search allocates nothing but the path it returns.
struct Arena {
    std::vector<Slot> slots;
    std::vector<NodeState> states;
    std::vector<LinkSet> links;
    std::vector<std::uint32_t> freeIds;
    std::uint32_t gen = 1;
    std::uint32_t epoch = 1;
    std::vector<std::uint64_t> open;
    // The node that entered the open list n-th.
    std::vector<std::uint32_t> entered;
    std::vector<std::uint32_t> closed;
    std::uint32_t nextOrder = 0;
};

Arena& TheArena() {
    static Arena arena;
    return arena;
}

void NextGeneration(Arena& a) {
    if (++a.gen == 0) {
        for (NodeState& s : a.states) s.gen = 0;
        a.gen = 1;
    }
}

NodeState& Touch(Arena& a, std::uint32_t id) {
    NodeState& s = a.states[id];
    if (s.gen != a.gen) {
        s.gen = a.gen;
        s.state = _AStarListState::Unassigned;
        s.parent = kNone;
        s.g = s.h = s.f = 0;
        const Tile* t = a.slots[id].tile;
        s.present = t != nullptr;
        s.free = t && t->walkable && !t->unit;
    }
    return s;
}

bool GridNeighbour(const Slot& a, const Slot& b) {
    const int dx = std::abs(a.cx - b.cx), dy = std::abs(a.cy - b.cy), dz = std::abs(a.cz - b.cz);
    return a.hex ? (dx + dy + dz) / 2 == 1 : dx + dz == 1;
}

void Push(Arena& a, const NodeState& s) {
    a.open.push_back(OpenKey(s.f, s.order));
    std::push_heap(a.open.begin(), a.open.end(), std::greater<>{});
}

}  // namespace

std::uint32_t AStar::Attach(TileAStar* node) {
    Arena& a = TheArena();
    std::uint32_t id;
    if (!a.freeIds.empty()) {
        id = a.freeIds.back();
        a.freeIds.pop_back();
    } else {
        id = static_cast<std::uint32_t>(a.slots.size());
        a.slots.emplace_back();
        a.states.emplace_back();
        a.links.emplace_back();
    }
    Slot& slot = a.slots[id];
    slot.node = node;
    slot.tile = node->tile;
    slot.pos = node->tile->GetPos();
    slot.cx = static_cast<int>(std::lround(node->tile->x));
    slot.cy = static_cast<int>(std::lround(node->tile->y));
    slot.cz = static_cast<int>(std::lround(node->tile->z));
    slot.hex = node->tile->type == _TileType::Hex;
    a.states[id] = NodeState();
    a.links[id] = LinkSet();
    ++a.epoch;
    return id;
}

void AStar::Detach(std::uint32_t id) {
    Arena& a = TheArena();
    a.slots[id] = Slot();
    a.freeIds.push_back(id);
    ++a.epoch;
}

void AStar::Retire(std::uint32_t id) {
    Arena& a = TheArena();
    a.slots[id].tile = nullptr;
    ++a.epoch;
}

void AStar::LinksChanged() {
    ++TheArena().epoch;
}

std::span<const std::uint32_t> AStar::Links(std::uint32_t id) {
    Arena& a = TheArena();
    LinkSet& set = a.links[id];
    TileAStar& node = *a.slots[id].node;
    if (set.epoch != a.epoch) {
        node.moreLinks_.clear();
        for (const auto& ref : node.neighbourList_)
            if (Tile* n = ref.get(); n && n->aStar) node.moreLinks_.push_back(n->aStar->id_);
        set.count = static_cast<std::uint32_t>(node.moreLinks_.size());
        if (set.count <= LinkSet::kInline) {
            std::copy(node.moreLinks_.begin(), node.moreLinks_.end(), set.ids.begin());
            node.moreLinks_.clear();
        }
        set.epoch = a.epoch;
    }
    if (set.count <= LinkSet::kInline) return {set.ids.data(), set.count};
    return node.moreLinks_;
}

AStar::NodeView AStar::View(std::uint32_t id) {
    Arena& a = TheArena();
    const NodeState& s = a.states[id];
    if (s.gen != a.gen) return {_AStarListState::Unassigned, nullptr, 0, 0, 0};
    return {s.state, s.parent == kNone ? nullptr : a.slots[s.parent].tile, s.g, s.h, s.f};
}

// The scoring step, shared by the search loop and TileAStar::ProcessWalkableNeighbour.
static void ScoreFrom(Arena& a, std::uint32_t current, std::span<const std::uint32_t> links,
                      std::uint32_t dest, const engine::Vector3& target, float invStep, bool openTarget) {
    // Tiles seen for the first time in this search are read from memory: ask for them all at once.
    for (std::uint32_t id : links)
        if (a.states[id].gen != a.gen)
            if (const Tile* t = a.slots[id].tile) {
                __builtin_prefetch(&t->walkable);
                __builtin_prefetch(&t->unit);
            }
    const float g = a.states[current].g + 1;
    for (std::uint32_t id : links) {
        NodeState& n = Touch(a, id);
        if (!n.present || (!n.free && id != dest)) continue;
        if (n.state == _AStarListState::Open) {
            if (g < n.g) {
                n.parent = current;
                n.g = g;
                n.f = n.h + g;
                Push(a, n);
            }
        } else if (n.state == _AStarListState::Unassigned) {
            n.g = g;
            n.h = engine::Vector3::Distance(a.slots[id].pos, target) * invStep;
            n.f = n.g + n.h;
            n.parent = current;
            if (n.free || openTarget) {
                n.state = _AStarListState::Open;
                n.order = a.nextOrder++;
                a.entered.push_back(id);
                Push(a, n);
            }
        }
    }
}

void AStar::Score(std::uint32_t id, Tile* target) {
    if (!target || !target->aStar) return;
    Arena& a = TheArena();
    Touch(a, id);
    const std::uint32_t dest = target->aStar->id_;
    ScoreFrom(a, id, Links(id), dest, a.slots[dest].pos, 1.0f / HeuristicStep(a.slots[id].tile), false);
}

template <bool openTarget>
bool AStar::Run(std::uint32_t origin, std::uint32_t dest, float hStep) {
    Arena& a = TheArena();
    a.open.clear();
    a.entered.clear();
    a.closed.clear();
    a.nextOrder = 0;
    const engine::Vector3 target = a.slots[dest].pos;
    const float invStep = 1.0f / hStep;
    std::uint32_t current = origin;
    Touch(a, origin).g = 0;
    while (current != dest) {
        a.closed.push_back(current);
        a.states[current].state = _AStarListState::Close;
        ScoreFrom(a, current, Links(current), dest, target, invStep, openTarget);
        std::uint32_t next = kNone;
        while (!a.open.empty()) {
            std::pop_heap(a.open.begin(), a.open.end(), std::greater<>{});
            const std::uint64_t key = a.open.back();
            a.open.pop_back();
            const std::uint32_t id = a.entered[static_cast<std::uint32_t>(key)];
            const NodeState& n = a.states[id];
            if (n.state == _AStarListState::Open && OpenKey(n.f, n.order) == key) {
                next = id;
                break;
            }
        }
        if (next == kNone) return false;
        current = next;
    }
    return true;
}

float AStar::HeuristicStep(const Tile* onBoard) {
    float step = GridManager::GetTileSize() * GridManager::GetGridToTileSizeRatio();
    if (!(step > 0)) step = 1;
    if (onBoard && onBoard->type != _TileType::Hex && GridManager::EnableDiagonalNeighbour())
        step *= std::sqrt(2.0f);
    return step;
}

TileList AStar::SearchWalkableTile(Tile* originTile, Tile* destTile) {
    if (!originTile || !destTile || !originTile->aStar || !destTile->aStar) {
        engine::Log::Warning("SearchWalkableTile: a tile without a path-finding node");
        return {};
    }
    if (originTile == destTile) return {};
    Arena& a = TheArena();
    NextGeneration(a);
    const std::uint32_t origin = originTile->aStar->id_;
    const std::uint32_t dest = destTile->aStar->id_;
    std::uint32_t reached = dest;
    if (!Run<false>(origin, dest, HeuristicStep(originTile))) {
        // A neighbour of the destination by grid distance wins, so a unit never stops diagonally next to
        // a target it cannot reach; otherwise the nearest closed tile.
        reached = origin;
        float best = std::numeric_limits<float>::infinity();
        const Slot& to = a.slots[dest];
        for (std::uint32_t id : a.closed) {
            if (GridNeighbour(a.slots[id], to)) {
                reached = id;
                break;
            }
            const float d = engine::Vector3::Distance(a.slots[id].pos, to.pos);
            if (d < best) {
                best = d;
                reached = id;
            }
        }
    }
    std::size_t count = 0;
    for (std::uint32_t id = reached; id != origin && id != kNone; id = a.states[id].parent) ++count;
    TileList path(count);
    std::uint32_t id = reached;
    for (std::size_t i = count; i > 0; --i, id = a.states[id].parent) path[i - 1] = a.slots[id].tile;
    NextGeneration(a);
    return path;
}

int AStar::GetDistance(Tile* srcTile, Tile* targetTile) {
    if (!srcTile) {
        engine::Log::Info("src tile is null!!!");
        return -1;
    }
    if (!targetTile || !srcTile->aStar || !targetTile->aStar) return -1;
    if (srcTile == targetTile) return 0;
    Arena& a = TheArena();
    NextGeneration(a);
    const std::uint32_t origin = srcTile->aStar->id_;
    const std::uint32_t target = targetTile->aStar->id_;
    int result = -1;
    if (Run<true>(origin, target, HeuristicStep(srcTile))) {
        result = 0;
        for (std::uint32_t id = target; id != origin && id != kNone; id = a.states[id].parent) ++result;
    }
    NextGeneration(a);
    return result;
}

TileList AStar::InvertTileArray(const TileList& list) {
    return TileList(list.rbegin(), list.rend());
}

void AStar::ResetGraph(Tile* hTile, const TileList& openList, const TileList& closedList) {
    Arena& a = TheArena();
    auto clear = [&a](Tile* t) {
        if (!t || !t->aStar) return;
        NodeState& s = a.states[t->aStar->id_];
        s.state = _AStarListState::Unassigned;
        s.parent = kNone;
    };
    clear(hTile);
    for (const auto& t : openList) clear(t.get());
    for (const auto& t : closedList) clear(t.get());
}

}  // namespace norvane
