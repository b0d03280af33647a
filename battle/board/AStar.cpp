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

// One node's state in a search, 16 bytes so that four share a cache line. The mark holds the generation
// that stamped it above four flag bits; a node stamped by another generation reads as Unassigned with no
// parent, so nothing needs resetting between searches.
struct Node {
    std::uint32_t mark = 0;
    std::uint32_t parent = kNone;
    float g = 0, h = 0;
};

constexpr std::uint32_t kStateMask = 3;
// Alive, and walkable with no unit, read once per search when first reached.
constexpr std::uint32_t kPresent = 4;
constexpr std::uint32_t kFree = 8;
constexpr std::uint32_t kGenShift = 4;
constexpr std::uint32_t kGenLimit = std::numeric_limits<std::uint32_t>::max() >> kGenShift;

constexpr std::uint32_t kOpen = static_cast<std::uint32_t>(_AStarListState::Open);
constexpr std::uint32_t kClose = static_cast<std::uint32_t>(_AStarListState::Close);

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

    void push(std::uint64_t key) {
        if (size_ + 4 > keys_.size()) keys_.resize(keys_.empty() ? 256 : keys_.size() * 2, kPad);
        std::size_t i = size_++;
        while (i > 0) {
            const std::size_t up = (i - 1) / 4;
            if (keys_[up] <= key) break;
            keys_[i] = keys_[up];
            i = up;
        }
        keys_[i] = key;
    }

    // The hole left by the top sinks along the smaller children to the bottom and the last key rises into
    // it from there: no guess per level on whether the last key fits yet.
    std::uint64_t pop() {
        const std::uint64_t result = keys_[0];
        const std::uint64_t last = keys_[--size_];
        // Slots past the end read as the largest key, so every node has four children to compare.
        keys_[size_] = kPad;
        if (size_ == 0) return result;
        std::size_t i = 0;
        for (;;) {
            const std::size_t child = 4 * i + 1;
            if (child >= size_) break;
            const std::uint64_t* c = keys_.data() + child;
            const std::size_t lo = c[1] < c[0] ? 1 : 0;
            const std::size_t hi = c[3] < c[2] ? 3 : 2;
            const std::size_t pick = c[hi] < c[lo] ? hi : lo;
            keys_[i] = c[pick];
            i = child + pick;
        }
        while (i > 0) {
            const std::size_t up = (i - 1) / 4;
            if (keys_[up] <= last) break;
            keys_[i] = keys_[up];
            i = up;
        }
        keys_[i] = last;
        return result;
    }

  private:
    static constexpr std::uint64_t kPad = std::numeric_limits<std::uint64_t>::max();
    std::vector<std::uint64_t> keys_;
    std::size_t size_ = 0;
};

// Reused by every search, so that after warm-up a search allocates nothing but the path it returns.
struct Arena {
    std::vector<Slot> slots;
    std::vector<Tile*> tiles;
    std::vector<engine::Vector3> pos;
    std::vector<Node> nodes;
    // When each open node first entered the open list; read only when its score improves.
    std::vector<std::uint32_t> order;
    std::vector<std::uint32_t> freeIds;
    std::uint32_t gen = 1;
    // Every node's connected neighbours as slots, one run per node, rebuilt when the epoch moved.
    std::uint32_t epoch = 1;
    std::uint32_t linksEpoch = 0;
    std::vector<std::uint32_t> linkStart;
    std::vector<std::uint32_t> linkIds;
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
        for (Node& n : a.nodes) n.mark = 0;
        a.gen = 1;
    }
}

bool Stamped(const Arena& a, const Node& n) {
    return n.mark >> kGenShift == a.gen;
}

Node& Touch(Arena& a, std::uint32_t id) {
    Node& n = a.nodes[id];
    if (!Stamped(a, n)) {
        const Tile* t = a.tiles[id];
        std::uint32_t flags = 0;
        if (t) flags = kPresent | (t->walkable && !t->unit ? kFree : 0);
        n.mark = a.gen << kGenShift | flags;
        n.parent = kNone;
        n.g = n.h = 0;
    }
    return n;
}

void SetState(Node& n, std::uint32_t state) {
    n.mark = (n.mark & ~kStateMask) | state;
}

bool GridNeighbour(const Slot& a, const Slot& b) {
    const int dx = std::abs(a.cx - b.cx), dy = std::abs(a.cy - b.cy), dz = std::abs(a.cz - b.cz);
    return a.hex ? (dx + dy + dz) / 2 == 1 : dx + dz == 1;
}

// The scoring step, shared by the search loop and TileAStar::ProcessWalkableNeighbour.
template <bool openTarget>
void ScoreFrom(Arena& a, std::uint32_t current, std::uint32_t dest, const engine::Vector3& target,
               float invStep) {
    const std::uint32_t* first = a.linkIds.data() + a.linkStart[current];
    const std::uint32_t* last = a.linkIds.data() + a.linkStart[current + 1];
    const float g = a.nodes[current].g + 1;
    // Most neighbours are closed, blocked or open with no better score. They are sieved out without a
    // branch each, which the processor could not guess; the rest keep their neighbour order.
    const std::size_t links = static_cast<std::size_t>(last - first);
    if (a.work.size() < links) a.work.resize(links);
    std::uint32_t* const work = a.work.data();
    std::uint32_t count = 0;
    const std::uint32_t stampNow = a.gen;
    for (const std::uint32_t* it = first; it != last; ++it) {
        const std::uint32_t id = *it;
        const Node& n = a.nodes[id];
        const std::uint32_t state = n.mark & kStateMask;
        const bool fresh = n.mark >> kGenShift != stampNow;
        const bool free = n.mark & kFree;
        const bool held = (n.mark & kPresent) && id == dest;
        const bool improves = state == kOpen && g < n.g;
        const bool enters = state == 0 && (free || held);
        work[count] = id;
        count += fresh | improves | enters;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t id = work[i];
        Node& n = Touch(a, id);
        if (!(n.mark & kFree) && (!(n.mark & kPresent) || id != dest)) continue;
        const std::uint32_t state = n.mark & kStateMask;
        if (state == kOpen) {
            if (g < n.g) {
                n.parent = current;
                n.g = g;
                a.open.push(OpenKey(F(n), a.order[id]));
            }
        } else if (state == 0) {
            n.g = g;
            n.h = engine::Vector3::Distance(a.pos[id], target) * invStep;
            n.parent = current;
            if ((n.mark & kFree) || openTarget) {
                SetState(n, kOpen);
                const std::uint32_t order = static_cast<std::uint32_t>(a.entered.size());
                a.order[id] = order;
                a.entered.push_back(id);
                a.open.push(OpenKey(F(n), order));
            }
        }
    }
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
        a.tiles.emplace_back();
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
    ++a.epoch;
    return id;
}

void AStar::Detach(std::uint32_t id) {
    Arena& a = TheArena();
    a.slots[id] = Slot();
    a.tiles[id] = nullptr;
    a.freeIds.push_back(id);
    ++a.epoch;
}

void AStar::Retire(std::uint32_t id) {
    Arena& a = TheArena();
    a.tiles[id] = nullptr;
    ++a.epoch;
}

void AStar::LinksChanged() {
    ++TheArena().epoch;
}

void AStar::RebuildLinks() {
    Arena& a = TheArena();
    if (a.linksEpoch == a.epoch) return;
    const std::size_t count = a.slots.size();
    a.linkStart.assign(count + 1, 0);
    a.linkIds.clear();
    for (std::size_t id = 0; id < count; ++id) {
        a.linkStart[id] = static_cast<std::uint32_t>(a.linkIds.size());
        if (const TileAStar* node = a.slots[id].node)
            for (const auto& ref : node->neighbourList())
                if (Tile* n = ref.get(); n && n->aStar) a.linkIds.push_back(n->aStar->id_);
    }
    a.linkStart[count] = static_cast<std::uint32_t>(a.linkIds.size());
    a.linksEpoch = a.epoch;
}

AStar::NodeView AStar::View(std::uint32_t id) {
    Arena& a = TheArena();
    const Node& n = a.nodes[id];
    if (!Stamped(a, n)) return {_AStarListState::Unassigned, nullptr, 0, 0, 0};
    return {static_cast<_AStarListState>(n.mark & kStateMask),
            n.parent == kNone ? nullptr : a.tiles[n.parent], n.g, n.h, F(n)};
}

void AStar::Score(std::uint32_t id, Tile* target) {
    if (!target || !target->aStar) return;
    Arena& a = TheArena();
    RebuildLinks();
    Touch(a, id);
    const std::uint32_t dest = target->aStar->id_;
    ScoreFrom<false>(a, id, dest, a.pos[dest], 1.0f / HeuristicStep(a.tiles[id]));
}

template <bool openTarget>
bool AStar::Run(std::uint32_t origin, std::uint32_t dest, float hStep) {
    Arena& a = TheArena();
    RebuildLinks();
    a.open.clear();
    a.entered.clear();
    a.closed.clear();
    const engine::Vector3 target = a.pos[dest];
    const float invStep = 1.0f / hStep;
    std::uint32_t current = origin;
    Touch(a, origin).g = 0;
    while (current != dest) {
        // Only a path search falls back on the closed tiles.
        if constexpr (!openTarget) a.closed.push_back(current);
        SetState(a.nodes[current], kClose);
        ScoreFrom<openTarget>(a, current, dest, target, invStep);
        std::uint32_t next = kNone;
        while (next == kNone && !a.open.empty()) {
            const std::uint64_t key = a.open.pop();
            const std::uint32_t id = a.entered[static_cast<std::uint32_t>(key)];
            const Node& n = a.nodes[id];
            if ((n.mark & kStateMask) == kOpen && FBits(n) == KeyBits(key)) next = id;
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
        const Slot& to = a.slots[dest];
        const auto beside = std::find_if(a.closed.begin(), a.closed.end(),
                                         [&](std::uint32_t id) { return GridNeighbour(a.slots[id], to); });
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
    if (Run<true>(origin, target, HeuristicStep(srcTile))) {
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
        Node& n = a.nodes[t->aStar->id_];
        if (!Stamped(a, n)) return;
        SetState(n, 0);
        n.parent = kNone;
    };
    clear(hTile);
    for (const auto& t : openList) clear(t.get());
    for (const auto& t : closedList) clear(t.get());
}

}  // namespace norvane
