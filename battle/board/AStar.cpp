#include "battle/board/AStar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/board/TileAStar.h"
#include "platform/Log.h"

namespace norvane {

namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// What the fallback needs of a tile, cached when its node is made: tiles never move after the board set-up.
struct Slot {
    TileAStar* node = nullptr;
    int cx = 0, cy = 0, cz = 0;
    bool hex = false;
};

// One node's state in a search, 16 bytes so that four share a cache line.
struct Node {
    std::uint32_t gate = 0;
    std::uint32_t parent = kNone;
    float g = 0, h = 0;
};

// The gate is one number that says both which search stamped the node and its state there, chosen so that
// "may this step enter or improve it" is a single comparison. Each search (generation) owns the range
// [base, base + kGenSpan): below base, stamped by an earlier search, so Unassigned with no parent and nothing
// to reset between searches; open with G = g at base + kRankSpan - g, so a lower G through the current node
// means a gate below base + kRankSpan - G; then closed, barred and merely visited above every open one.
// G counts steps, so it stays below the number of tiles and far below kRankSpan.
constexpr std::uint32_t kRankSpan = 1u << 20;
constexpr std::uint32_t kGenSpan = 2 * kRankSpan;
constexpr std::uint32_t kGenLimit = std::numeric_limits<std::uint32_t>::max() / kGenSpan - 1;
constexpr std::uint32_t kClosed = kRankSpan;
// Barred from this search before it starts: a tile the search may not enter (an occupied one, say) that
// a run of its links still holds. Reads as Unassigned.
constexpr std::uint32_t kBarred = kRankSpan + 1;
// Stamped Unassigned, the origin of a lone scoring step.
constexpr std::uint32_t kVisited = kRankSpan + 2;

// What a node's tile holds, kept current by the tile's own writes (Sync): no search reads a tile.
constexpr std::uint8_t kCellPresent = 1;
constexpr std::uint8_t kCellWalkable = 2;
// An occupant was written; it may have been destroyed since and then reads empty.
constexpr std::uint8_t kCellHeld = 4;
// The node is on the list of held ones.
constexpr std::uint8_t kCellListed = 8;
constexpr std::uint8_t kCellStands = kCellPresent | kCellWalkable;

// F is stored as G + H so that it is the same float the plain search computes (addition commutes exactly).
float F(const Node& n) {
    return n.g + n.h;
}

// The open list is a heap keyed by (F, order of first entry): its top is exactly the tile a linear scan
// of the list in entry order would pick. Scores are never negative, so the bits of F order like F
// and the pair packs into one integer. Improved scores push a fresh key; stale ones are skipped.
std::uint64_t OpenKey(float f, std::uint32_t order) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return (static_cast<std::uint64_t>(bits) << 32) | order;
}

std::uint32_t KeyBits(std::uint64_t key) {
    return static_cast<std::uint32_t>(key >> 32);
}

std::uint32_t FBits(const Node& n) {
    return KeyBits(OpenKey(F(n), 0));
}

// A four-way min-heap of keys in storage that is kept between searches: half the levels of a binary one,
// and the four children of a node share a cache line.
class KeyHeap {
  public:
    void clear() {
        std::fill(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(size_), kPad);
        size_ = 0;
    }
    bool empty() const { return size_ == 0; }

    // The size and storage are read into locals: a store of a key could otherwise be the size itself to the
    // compiler, which would then reload it on every level.
    void push(std::uint64_t key) {
        if (size_ + 4 > keys_.size()) keys_.resize(keys_.empty() ? 256 : keys_.size() * 2, kPad);
        std::uint64_t* const k = keys_.data();
        std::size_t i = size_++;
        while (i > 0) {
            const std::size_t up = (i - 1) / 4;
            if (k[up] <= key) break;
            k[i] = k[up];
            i = up;
        }
        k[i] = key;
    }

    // The hole left by the top sinks along the smaller children to the bottom and the last key rises into
    // it from there: no guess per level on whether the last key fits yet.
    std::uint64_t pop() {
        std::uint64_t* const k = keys_.data();
        const std::size_t size = --size_;
        const std::uint64_t result = k[0];
        const std::uint64_t last = k[size];
        // Slots past the end read as the largest key, so every node has four children to compare.
        k[size] = kPad;
        if (size == 0) return result;
        std::size_t i = 0;
        for (;;) {
            const std::size_t child = 4 * i + 1;
            if (child >= size) break;
            const std::uint64_t* c = k + child;
            const std::size_t lo = c[1] < c[0] ? 1 : 0;
            const std::size_t hi = c[3] < c[2] ? 3 : 2;
            const std::size_t pick = c[hi] < c[lo] ? hi : lo;
            k[i] = c[pick];
            i = child + pick;
        }
        while (i > 0) {
            const std::size_t up = (i - 1) / 4;
            if (k[up] <= last) break;
            k[i] = k[up];
            i = up;
        }
        k[i] = last;
        return result;
    }

  private:
    static constexpr std::uint64_t kPad = std::numeric_limits<std::uint64_t>::max();
    std::vector<std::uint64_t> keys_;
    std::size_t size_ = 0;
};

// Every node's connected neighbours as slots, one run per node.
struct LinkTable {
    std::vector<std::uint32_t> start;
    std::vector<std::uint32_t> ids;
};

// Reused by every search, so that after warm-up a search allocates nothing but the path it returns.
struct Arena {
    std::vector<Slot> slots;
    std::vector<Tile*> tiles;
    std::vector<std::uint8_t> cells;
    std::vector<engine::Ref<Unit>> occupants;
    // The nodes whose tile had an occupant written, some of them since emptied: few, so each search bars
    // the occupied ones up front instead of every step asking.
    std::vector<std::uint32_t> held;
    std::vector<engine::Vector3> pos;
    std::vector<Node> nodes;
    // When each open node first entered the open list; read only when its score improves.
    std::vector<std::uint32_t> order;
    std::vector<std::uint32_t> freeIds;
    std::uint32_t gen = 1;
    // Rebuilt when the epoch moved: a neighbour list, the set of nodes or a tile's walkability changed.
    std::uint32_t epoch = 1;
    std::uint32_t linksEpoch = 0;
    LinkTable allLinks;
    // Only the walkable ones, which is all a path search can enter (a destination it cannot enter has no
    // say in the path).
    LinkTable walkableLinks;
    // Present tiles that cannot be walked on, barred when a search runs over all the links.
    std::vector<std::uint32_t> unwalkable;
    KeyHeap open;
    // The node that entered the open list n-th.
    std::vector<std::uint32_t> entered;
    std::vector<std::uint32_t> closed;
    // The neighbours of the current node that the scoring step looks at closely.
    std::vector<std::uint32_t> work;
};

Arena& TheArena() {
    static Arena arena;
    return arena;
}

void NextGeneration(Arena& a) {
    if (++a.gen > kGenLimit) {
        for (Node& n : a.nodes) n.gate = 0;
        a.gen = 1;
    }
}

std::uint32_t Base(const Arena& a) {
    return a.gen * kGenSpan;
}

bool Stamped(const Arena& a, const Node& n) {
    return n.gate >= Base(a);
}

std::uint32_t OpenGate(std::uint32_t base, float g) {
    return base + kRankSpan - static_cast<std::uint32_t>(g);
}

bool IsOpen(std::uint32_t base, const Node& n) {
    return n.gate - base < kRankSpan;
}

// Drops the entries whose tile no longer holds a unit, so the list stays as short as the set of occupants.
void PruneHeld(Arena& a) {
    for (std::size_t i = 0; i < a.held.size();) {
        const std::uint32_t id = a.held[i];
        if ((a.cells[id] & kCellHeld) && !a.occupants[id]) {
            a.occupants[id].reset();
            a.cells[id] &= static_cast<std::uint8_t>(~kCellHeld);
        }
        if (a.cells[id] & kCellHeld) {
            ++i;
            continue;
        }
        a.cells[id] &= static_cast<std::uint8_t>(~kCellListed);
        a.held[i] = a.held.back();
        a.held.pop_back();
    }
}

// Walkable, present and empty: a tile a path may pass through.
bool Free(const Arena& a, std::uint32_t id) {
    return (a.cells[id] & kCellStands) == kCellStands && !((a.cells[id] & kCellHeld) && a.occupants[id]);
}

void Bar(Arena& a, std::uint32_t id) {
    Node& n = a.nodes[id];
    if (!Stamped(a, n)) n.gate = Base(a) + kBarred;
}

// Bars every tile of the links the search could reach but must not enter, all but `except`: the occupied
// ones, and over all the links the unwalkable ones too.
void BarTaken(Arena& a, bool allLinks, std::uint32_t except) {
    PruneHeld(a);
    for (std::uint32_t id : a.held)
        if (id != except) Bar(a, id);
    if (allLinks)
        for (std::uint32_t id : a.unwalkable)
            if (id != except) Bar(a, id);
}

bool GridNeighbour(const Slot& a, const Slot& b) {
    const int dx = std::abs(a.cx - b.cx), dy = std::abs(a.cy - b.cy), dz = std::abs(a.cz - b.cz);
    return a.hex ? (dx + dy + dz) / 2 == 1 : dx + dz == 1;
}

// The scoring step, shared by the search loop and TileAStar::ProcessWalkableNeighbour. Every tile a run of
// the links holds may be entered unless the search barred it. Inlined into the search loop, which calls it
// once per closed tile.
[[gnu::always_inline]] inline void ScoreFrom(Arena& a, const LinkTable& links, std::uint32_t current,
                                             const engine::Vector3& target, float invStep) {
    const std::uint32_t* first = links.ids.data() + links.start[current];
    const std::uint32_t* last = links.ids.data() + links.start[current + 1];
    Node* const nodes = a.nodes.data();
    const float g = nodes[current].g + 1;
    // Most neighbours are closed, barred or open with no better score. They are sieved out without a
    // branch each, which the processor could not guess; the rest keep their neighbour order.
    const std::size_t runLength = static_cast<std::size_t>(last - first);
    if (a.work.size() < runLength) a.work.resize(runLength);
    std::uint32_t* const work = a.work.data();
    std::uint32_t count = 0;
    const std::uint32_t base = Base(a);
    const std::uint32_t gate = OpenGate(base, g);
    for (const std::uint32_t* it = first; it != last; ++it) {
        const std::uint32_t id = *it;
        work[count] = id;
        count += nodes[id].gate < gate;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t id = work[i];
        Node& n = nodes[id];
        if (n.gate < base) {
            n.gate = gate;
            n.g = g;
            n.h = engine::Vector3::Distance(a.pos[id], target) * invStep;
            n.parent = current;
            const std::uint32_t order = static_cast<std::uint32_t>(a.entered.size());
            a.order[id] = order;
            a.entered.push_back(id);
            a.open.push(OpenKey(F(n), order));
        } else if (n.gate < gate) {
            // Open (a repeated link cannot reach here as anything else).
            n.gate = gate;
            n.parent = current;
            n.g = g;
            a.open.push(OpenKey(F(n), a.order[id]));
        }
    }
}

}  // namespace

std::uint32_t AStar::Attach(TileAStar* node) {
    Arena& a = TheArena();
    if (a.slots.size() + 1 == kRankSpan)
        engine::Log::Error("AStar: more tiles than a search can count steps for");
    std::uint32_t id;
    if (!a.freeIds.empty()) {
        id = a.freeIds.back();
        a.freeIds.pop_back();
    } else {
        id = static_cast<std::uint32_t>(a.slots.size());
        a.slots.emplace_back();
        a.tiles.emplace_back();
        a.cells.emplace_back();
        a.occupants.emplace_back();
        a.pos.emplace_back();
        a.nodes.emplace_back();
        a.order.emplace_back();
    }
    Slot& slot = a.slots[id];
    slot.node = node;
    slot.cx = static_cast<int>(std::lround(node->tile->x));
    slot.cy = static_cast<int>(std::lround(node->tile->y));
    slot.cz = static_cast<int>(std::lround(node->tile->z));
    slot.hex = node->tile->type == _TileType::Hex;
    a.tiles[id] = node->tile;
    a.pos[id] = node->tile->GetPos();
    a.nodes[id] = Node();
    Sync(id);
    ++a.epoch;
    return id;
}

void AStar::Sync(std::uint32_t id) {
    Arena& a = TheArena();
    const Tile* t = a.tiles[id];
    if (!t) return;
    const std::uint8_t was = a.cells[id];
    std::uint8_t cell = kCellPresent | (t->walkable ? kCellWalkable : 0) | (was & kCellListed);
    a.occupants[id] = t->unit;
    if (t->unit) {
        cell |= kCellHeld;
        if (!(cell & kCellListed)) {
            cell |= kCellListed;
            a.held.push_back(id);
        }
    }
    a.cells[id] = cell;
    if ((was ^ cell) & kCellStands) ++a.epoch;
}

void AStar::Detach(std::uint32_t id) {
    Arena& a = TheArena();
    a.slots[id] = Slot();
    a.tiles[id] = nullptr;
    a.cells[id] &= kCellListed;
    a.occupants[id].reset();
    a.freeIds.push_back(id);
    ++a.epoch;
}

void AStar::Retire(std::uint32_t id) {
    Arena& a = TheArena();
    a.tiles[id] = nullptr;
    a.cells[id] &= kCellListed;
    a.occupants[id].reset();
    ++a.epoch;
}

void AStar::LinksChanged() {
    ++TheArena().epoch;
}

void AStar::RebuildLinks() {
    Arena& a = TheArena();
    if (a.linksEpoch == a.epoch) return;
    const std::size_t count = a.slots.size();
    a.allLinks.start.assign(count + 1, 0);
    a.allLinks.ids.clear();
    a.walkableLinks.start.assign(count + 1, 0);
    a.walkableLinks.ids.clear();
    a.unwalkable.clear();
    for (std::size_t id = 0; id < count; ++id) {
        a.allLinks.start[id] = static_cast<std::uint32_t>(a.allLinks.ids.size());
        a.walkableLinks.start[id] = static_cast<std::uint32_t>(a.walkableLinks.ids.size());
        if ((a.cells[id] & kCellStands) == kCellPresent)
            a.unwalkable.push_back(static_cast<std::uint32_t>(id));
        if (const TileAStar* node = a.slots[id].node)
            for (const auto& ref : node->neighbourList())
                if (Tile* n = ref.get(); n && n->aStar) {
                    const std::uint32_t to = n->aStar->id_;
                    if (!(a.cells[to] & kCellPresent)) continue;
                    a.allLinks.ids.push_back(to);
                    if (a.cells[to] & kCellWalkable) a.walkableLinks.ids.push_back(to);
                }
    }
    a.allLinks.start[count] = static_cast<std::uint32_t>(a.allLinks.ids.size());
    a.walkableLinks.start[count] = static_cast<std::uint32_t>(a.walkableLinks.ids.size());
    a.linksEpoch = a.epoch;
}

AStar::NodeView AStar::View(std::uint32_t id) {
    Arena& a = TheArena();
    const Node& n = a.nodes[id];
    const std::uint32_t base = Base(a);
    if (!Stamped(a, n) || n.gate == base + kBarred) return {_AStarListState::Unassigned, nullptr, 0, 0, 0};
    const _AStarListState state = IsOpen(base, n)            ? _AStarListState::Open
                                  : n.gate == base + kClosed ? _AStarListState::Close
                                                             : _AStarListState::Unassigned;
    return {state, n.parent == kNone ? nullptr : a.tiles[n.parent], n.g, n.h, F(n)};
}

void AStar::Score(std::uint32_t id, Tile* target) {
    if (!target || !target->aStar) return;
    Arena& a = TheArena();
    RebuildLinks();
    BarTaken(a, true, kNone);
    Node& n = a.nodes[id];
    if (!Stamped(a, n) || n.gate == Base(a) + kBarred) n = Node{Base(a) + kVisited, kNone, 0, 0};
    const std::uint32_t dest = target->aStar->id_;
    ScoreFrom(a, a.allLinks, id, a.pos[dest], 1.0f / HeuristicStep(a.tiles[id]));
}

template <bool openTarget>
bool AStar::Run(std::uint32_t origin, std::uint32_t dest, float hStep, bool stopBeside) {
    Arena& a = TheArena();
    RebuildLinks();
    // Only a distance may end on a tile that cannot be walked on, and only that needs the links into one;
    // it may end on an occupied one too.
    const bool overAll = openTarget && !(a.cells[dest] & kCellWalkable);
    const LinkTable& links = overAll ? a.allLinks : a.walkableLinks;
    BarTaken(a, overAll, openTarget ? dest : kNone);
    const Slot& destSlot = a.slots[dest];
    const std::uint32_t base = Base(a);
    a.open.clear();
    a.entered.clear();
    a.closed.clear();
    const engine::Vector3 target = a.pos[dest];
    const float invStep = 1.0f / hStep;
    std::uint32_t current = origin;
    // The origin starts closed even where it was barred (the moving unit stands on it).
    a.nodes[origin] = Node{base + kVisited, kNone, 0, 0};
    while (current != dest) {
        // Only a path search falls back on the closed tiles.
        if constexpr (!openTarget) a.closed.push_back(current);
        a.nodes[current].gate = base + kClosed;
        if (stopBeside && GridNeighbour(a.slots[current], destSlot)) return false;
        ScoreFrom(a, links, current, target, invStep);
        std::uint32_t next = kNone;
        while (next == kNone && !a.open.empty()) {
            const std::uint64_t key = a.open.pop();
            const std::uint32_t id = a.entered[static_cast<std::uint32_t>(key)];
            const Node& n = a.nodes[id];
            if (IsOpen(base, n) && FBits(n) == KeyBits(key)) next = id;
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
    const bool destEnterable = Free(a, dest);
    if (!Run<false>(origin, dest, HeuristicStep(originTile), !destEnterable)) {
        // A neighbour of the destination by grid distance wins, so a unit never stops diagonally next to
        // a target it cannot reach; otherwise the nearest closed tile.
        reached = origin;
        const Slot& to = a.slots[dest];
        // A search that stopped beside the destination stopped on that tile.
        const auto beside = !destEnterable && GridNeighbour(a.slots[a.closed.back()], to)
                                ? a.closed.end() - 1
                                : std::find_if(a.closed.begin(), a.closed.end(), [&](std::uint32_t id) {
                                      return GridNeighbour(a.slots[id], to);
                                  });
        if (beside != a.closed.end()) {
            reached = *beside;
        } else {
            // The root is taken only for a square strictly below the best one's: a root is never below a
            // smaller square's, so the choice is the one the distances themselves would give.
            float best = std::numeric_limits<float>::infinity();
            float bestSquare = best;
            const engine::Vector3 toPos = a.pos[dest];
            for (std::uint32_t id : a.closed) {
                const float square = (a.pos[id] - toPos).sqrMagnitude();
                if (!(square < bestSquare)) continue;
                const float d = std::sqrt(square);
                if (d < best) {
                    best = d;
                    bestSquare = square;
                    reached = id;
                }
            }
        }
    }
    std::size_t count = 0;
    for (std::uint32_t id = reached; id != origin && id != kNone; id = a.nodes[id].parent) ++count;
    TileList path(count);
    std::uint32_t id = reached;
    for (std::size_t i = count; i > 0; --i, id = a.nodes[id].parent) path[i - 1] = a.tiles[id];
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
    if (Run<true>(origin, target, HeuristicStep(srcTile), false)) {
        result = 0;
        for (std::uint32_t id = target; id != origin && id != kNone; id = a.nodes[id].parent) ++result;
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
        // Stamped by no search: Unassigned with no parent.
        a.nodes[t->aStar->id_].gate = 0;
    };
    clear(hTile);
    for (const auto& t : openList) clear(t.get());
    for (const auto& t : closedList) clear(t.get());
}

}  // namespace norvane
