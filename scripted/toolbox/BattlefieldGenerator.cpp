/*
 * Fills the board with obstacles in one pass through Generate and, separately, marks the
 * computer's deployment tiles. Generate measures the rectangle first, since the lane and obstacle
 * draws use its bounds; it closes the lanes while the families are placed and opens them after the
 * last one. The tiles carry the result in their walkable flag, which ZoneDeploiementAI reads, so
 * its outcome depends on whether it runs before or after Generate. The draws share one random
 * source, so adding, dropping or reordering one changes the layout that follows from a given seed.
 */
#include "scripted/toolbox/BattlefieldGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "battle/board/GridManager.h"
#include "battle/flow/Data.h"
#include "battle/flow/FactionManager.h"
#include "battle/board/Tile.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/SceneLoader.h"
#include "platform/SceneObject.h"
#include "scripted/SupportBatailles.h"

namespace norvane {

namespace {

// Lanes keep eight columns free of them on each side.
constexpr int kLaneMargin = 8;
constexpr float kSatelliteOffset = 0.8f;

int Tourne(engine::SceneObject* obj) {
    const int yaw = engine::Random::Range(1, 360);
    obj->transform().SetRotation(engine::Quaternion::Euler(0.0f, static_cast<float>(yaw), 0.0f));
    return yaw;
}

}  // namespace

// CountCap lists the maximum first: {5, 3} means at most 5 and at least 3.
BattlefieldSettings BattlefieldSettings::Bonus() {
    BattlefieldSettings s;
    s.natureCap = CountCap{5, 3};
    s.alternatesCap = 2;
    s.urbanCap = CountCap{10, 5};
    return s;
}

// A laneCount of 0 is still a set value and means no lanes, unlike an empty one, which leaves the
// choice to the scene's list.
BattlefieldSettings BattlefieldSettings::Daily(int laneCount) {
    BattlefieldSettings s;
    s.scaleMin = 0.75f;
    s.seededChoosers = true;
    s.smallObstacleAtBoundZero = false;
    s.laneCount = laneCount;
    return s;
}

BattlefieldSettings BattlefieldSettings::Classic() {
    BattlefieldSettings s;
    s.natureCap = CountCap{7, 5};
    s.alternatesCap = 3;
    return s;
}

BattlefieldSettings BattlefieldSettings::Defence() {
    BattlefieldSettings s;
    s.natureCap = CountCap{5, 3};
    s.alternatesCap = 2;
    return s;
}

BattlefieldGenerator::BattlefieldGenerator(SupportBatailles* support, BattlefieldSettings settings)
    : support_(support), settings_(std::move(settings)) {}

// "a/b/2x" and "2x" both give '2'. An empty path, or one ending in a slash, gives the null
// character, which is not the same as role '0'.
char BattlefieldGenerator::Role(std::string_view templatePath) {
    const std::size_t slash = templatePath.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? templatePath : templatePath.substr(slash + 1);
    return name.empty() ? '\0' : name.front();
}

bool BattlefieldGenerator::FixeRectangle() {
    engine::SceneObject* obj = engine::SceneObject::Find("Vyrn_HexGrid/GridManager");
    GridManager* grid = obj ? obj->GetComponent<GridManager>() : nullptr;
    if (!grid) {
        engine::Log::Error("Battlefield: no board manager at Vyrn_HexGrid/GridManager; nothing is generated");
        return false;
    }
    // On a board 30 wide and 20 long this gives columns 0 to 29 and rows 3 to 16, leaving three
    // rows at each end out of the rectangle.
    XminObs = 0;
    XmaxObs = grid->width - 1;
    YminObs = 3;
    YmaxObs = grid->length - 4;
    return true;
}

void BattlefieldGenerator::Generate(std::vector<int>& travees, const std::vector<NatureFamily>& natures,
                                    const UrbanFamily* urban) {
    if (!support_ || !FixeRectangle()) return;
    const bool lanes = settings_.laneCount ? *settings_.laneCount > 0 : !travees.empty();
    if (lanes) AjouteTravees(travees);
    // The copy holds references, so capping it still writes to the script's own counts.
    for (NatureFamily family : natures) {
        Plafonne(family);
        if (!family.templates.empty())
            DefinitionObstacles(family.templates, family.min, family.max, family.maxAlternates);
    }
    if (urban) {
        UrbanFamily family = *urban;
        Plafonne(family);
        if (!family.templates.empty()) DefinitionObstaclesUrbains(family.templates, family.min, family.max);
    }
    if (lanes) SupprimeTravees(travees);
}

// The minimum is replaced together with the maximum, so it can also rise: under a cap of 5 to 7, a
// family of 1 to 9 becomes 5 to 7, while one of 1 to 6 is left alone.
void BattlefieldGenerator::Plafonne(NatureFamily& family) const {
    // A minimum above its maximum stays as the scene set it.
    if (settings_.natureCap && family.max > settings_.natureCap->max) {
        family.max = settings_.natureCap->max;
        family.min = settings_.natureCap->min;
    }
    if (settings_.alternatesCap && family.maxAlternates > *settings_.alternatesCap)
        family.maxAlternates = *settings_.alternatesCap;
}

void BattlefieldGenerator::Plafonne(UrbanFamily& family) const {
    if (settings_.urbanCap && family.max > settings_.urbanCap->max) {
        family.max = settings_.urbanCap->max;
        family.min = settings_.urbanCap->min;
    }
}

// One flag gathers the missing tiles, so a lane gives a single warning; the reopening call passes
// warn as false so as not to repeat it.
void BattlefieldGenerator::MarqueTravee(int x, bool walkable, bool warn) {
    bool missing = false;
    for (int y = YminObs - 1; y <= YmaxObs; ++y) {
        for (int column : {x, x + 1}) {
            if (Tile* t = support_->TileAt(column, y))
                t->walkable = walkable;
            else
                missing = true;
        }
    }
    if (missing && warn)
        engine::Log::Warning("Battlefield: the lane at column " + std::to_string(x) +
                             " names tiles the board lacks; they are skipped");
}

void BattlefieldGenerator::AjouteTravees(std::vector<int>& travees) {
    // The zeros only set the length, and the loop below draws the columns. A negative count is
    // raised to 0 before the cast, which would otherwise turn it into a huge size.
    if (settings_.laneCount) travees.assign(static_cast<std::size_t>(std::max(0, *settings_.laneCount)), 0);
    for (int& x : travees) {
        // On a board 40 wide this draws 8 to 30, the upper bound being left out. The second column
        // then reaches 31 at most, so columns 0 to 7 and 32 to 39 stay clear. Lanes are drawn
        // independently and may overlap.
        x = engine::Random::Range(kLaneMargin, XmaxObs - kLaneMargin);
        MarqueTravee(x, false, true);
    }
}

void BattlefieldGenerator::SupprimeTravees(const std::vector<int>& travees) {
    for (const int x : travees) MarqueTravee(x, true, false);
}

Tile* BattlefieldGenerator::ChoisirRectangle() const {
    return settings_.seededChoosers ? support_->ChoisirUneTile_NoRandom(XminObs, XmaxObs, YminObs, YmaxObs)
                                    : support_->ChoisirUneTile(XminObs, XmaxObs, YminObs, YmaxObs);
}

int BattlefieldGenerator::ChoisirParmi(const TileList& tiles) const {
    return settings_.seededChoosers ? support_->ChoisirUneTile_NoRandom(tiles) : support_->ChoisirUneTile(tiles);
}

void BattlefieldGenerator::DefinitionObstacles(const std::vector<engine::TemplateRef>& family, int minObs,
                                               int maxObs, int NbrMaxAlts) {
    // Without its main obstacle a family has nothing to gather around.
    if (family.empty() || family[0].empty()) return;
    // The upper bound is left out, as the index draws below need: 5 and 7 give 5 or 6 tries. A try
    // that finds no tile is skipped, not repeated.
    const int count = engine::Random::Range(minObs, maxObs);
    const int size = static_cast<int>(family.size());
    for (int i = 0; i < count; ++i) {
        Tile* tile = ChoisirRectangle();
        if (!tile) continue;
        SpawnObstacle(family[0], tile, true);

        if (size > 1 && !family[1].empty() && engine::Random::Range(0, 2) == 1) {
            const int sx = engine::Random::Range(0, 2);
            const int sz = engine::Random::Range(0, 2);
            const engine::Vector3 offset(sx == 1 ? kSatelliteOffset : -kSatelliteOffset, 0.0f,
                                         sz == 1 ? kSatelliteOffset : -kSatelliteOffset);
            // Created directly rather than through SpawnObstacle, so a decoration closes no tile
            // and is recorded in its own list.
            if (engine::SceneObject* deco = engine::Instantiate(family[1].path, nullptr, tile->GetPos() + offset,
                                                                engine::Quaternion::identity))
                decorations_.push_back({sx == 1, sz == 1, Tourne(deco)});
        }

        const TileList around = tile->GetNeighbourList(false);
        if (size <= 2 || around.empty()) continue;
        if (NbrMaxAlts < 1 && !settings_.smallObstacleAtBoundZero) continue;
        // A bound of 3 gives 1 to 3 small obstacles. A bound of 0 would still give 1, which is why
        // the setting is tested just before.
        const int alternates = engine::Random::Range(0, NbrMaxAlts) + 1;
        for (int k = 0; k < alternates; ++k) {
            const int index = ChoisirParmi(around);
            if (index < 0) continue;
            const int j = engine::Random::Range(2, size);
            SpawnObstacle(family[static_cast<std::size_t>(j)], around[static_cast<std::size_t>(index)].get(), true);
        }
    }
}

void BattlefieldGenerator::DefinitionObstaclesUrbains(const std::vector<engine::TemplateRef>& family, int minObs,
                                                      int maxObs) {
    if (family.empty()) return;
    const int count = engine::Random::Range(minObs, maxObs);
    for (int i = 0; i < count; ++i) {
        // The urban family always draws through the plain chooser.
        Tile* tile = support_->ChoisirUneTile(XminObs, XmaxObs, YminObs, YmaxObs);
        if (!tile) continue;
        const int j = engine::Random::Range(0, static_cast<int>(family.size()));
        SpawnObstacle(family[static_cast<std::size_t>(j)], tile, false);
    }
}

engine::SceneObject* BattlefieldGenerator::SpawnObstacle(const engine::TemplateRef& Obstacle, Tile* Matile,
                                                         bool resize) {
    if (Obstacle.empty() || !Matile) return nullptr;
    engine::SceneObject* obj =
        engine::Instantiate(Obstacle.path, nullptr, Matile->GetPos(), engine::Quaternion::identity);
    // A template that gave nothing blocks nothing either.
    if (!obj) return nullptr;
    PlacedObstacle placed{obj->name(), Matile, Tourne(obj), 1000};
    if (resize) {
        const float s = engine::Random::Range(settings_.scaleMin, settings_.scaleMax);
        obj->transform().SetLocalScale(engine::Vector3(s, s, s));
        // Kept as whole thousandths, so a scale of 0.75 is recorded as 750.
        placed.scale = static_cast<int>(std::lround(s * 1000.0f));
    }
    obstacles_.push_back(std::move(placed));
    const char role = Role(Obstacle.path);
    // Role '0' leaves the tile walkable and its renderer on. Any other role closes the tile and
    // hides it, and '2' also adds an obstacle to it.
    if (role == '0') return obj;
    Matile->walkable = false;
    if (engine::Renderer* r = Matile->object()->GetComponent<engine::Renderer>()) r->SetEnabled(false);
    if (role == '2') Matile->AddObstacle(0);
    return obj;
}

// Records that exist win even when their list is empty; the default army counts only the slots
// that have a template.
int BattlefieldGenerator::ArmeeOrdinateur() {
    if (const auto records = Data::GetLoadData(1)) return static_cast<int>(records->size());
    const FactionManager* fm = FactionManager::GetInstance();
    if (!fm) return 0;
    for (const Faction& f : fm->factionList)
        if (f.ID == 1)
            return static_cast<int>(std::count_if(f.startingUnitPrefabs.begin(), f.startingUnitPrefabs.end(),
                                                  [](const engine::TemplateRef& t) { return !t.empty(); }));
    return 0;
}

// Distances are positions in the list, not on the board. With centre 10, d 2 and an army of 3, six
// are wanted: 12 and 8, 13 and 7, then 14 and 6 are marked, seven tiles with the centre, while 9
// and 11 are passed over.
std::vector<Tile*> BattlefieldGenerator::ZoneDeploiementAI(const TileList& TilesDeployAI, int d) const {
    std::vector<Tile*> zone;
    const int count = static_cast<int>(TilesDeployAI.size());
    // The draw below would never end without a free candidate.
    if (std::none_of(TilesDeployAI.begin(), TilesDeployAI.end(), [](const auto& t) { return SupportBatailles::Libre(t.get()); }))
        return zone;
    int centre = 0;
    do {
        centre = engine::Random::Range(0, count);
    } while (!SupportBatailles::Libre(TilesDeployAI[static_cast<std::size_t>(centre)].get()));
    auto marque = [&](int i) {
        Tile* t = TilesDeployAI[static_cast<std::size_t>(i)].get();
        if (t && t->walkable) {
            t->deployAreaID = 1;
            zone.push_back(t);
        }
    };
    marque(centre);
    const int wanted = 2 * ArmeeOrdinateur();
    // A position counts even when its tile is not walkable, so the zone can hold fewer tiles than
    // wanted.
    int counted = 1;
    int up = centre + d;
    int down = centre - d;
    do {
        if (up < count) {
            marque(up);
            ++counted;
        }
        if (down >= 0) {
            marque(down);
            ++counted;
        }
        // Both ends of the list are passed; without this exit the loop would run on whenever the
        // list is too short for the wanted count.
        if (up >= count && down < 0) break;
        ++up;
        --down;
    } while (counted < wanted);
    return zone;
}

}  // namespace norvane
