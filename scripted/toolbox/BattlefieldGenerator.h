// Dresses a battle board when its script is created: two-column lanes kept free, natural obstacle families
// (a main obstacle, a decoration beside it, small obstacles around it) and an urban family, placed through
// the toolbox's tile choosers. One algorithm for the bonus battles and the game modes; they differ only in
// their settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/board/TileList.h"
#include "platform/ComponentRegistry.h"

namespace engine {
class SceneObject;
}

namespace norvane {

class SupportBatailles;
class Tile;

// A count range brought down to `max` and `min` when its maximum is above `max`.
struct CountCap {
    int max = 0;
    int min = 0;
};

struct BattlefieldSettings {
    // No cap when empty.
    std::optional<CountCap> natureCap;
    std::optional<int> alternatesCap;
    std::optional<CountCap> urbanCap;
    // Uniform scale of a resized obstacle, both ends included.
    float scaleMin = 0.5f;
    float scaleMax = 1.0f;
    // The choosers that re-seed the random source with "id" on every call.
    bool seededChoosers = false;
    // With a small-obstacle bound of 0, still one small obstacle per main obstacle.
    bool smallObstacleAtBoundZero = true;
    // Lanes rebuilt to this many; when empty, the scene's list keeps its length and gets new columns.
    std::optional<int> laneCount;

    // The bonus battles of the campaign.
    static BattlefieldSettings Bonus();
    // The daily challenge: the record's lane count, no caps, the seeded choosers, (0.75, 1) scale.
    static BattlefieldSettings Daily(int laneCount);
    // The Classic skirmish: natural families capped at 7 (then 5 to 7) with 3 small ones, the urban family
    // as the scene sets it, the plain choosers.
    static BattlefieldSettings Classic();
    // The Defence skirmish: capped at 5 (then 3 to 5) with 2 small ones.
    static BattlefieldSettings Defence();
};

// What the generation placed, in order, for the battlefield's digest.
struct PlacedObstacle {
    std::string name;
    const Tile* tile = nullptr;
    int yaw = 0;
    // Thousandths; 1000 when not resized.
    int scale = 1000;
};

struct PlacedDecoration {
    bool plusX = false;
    bool plusZ = false;
    int yaw = 0;
};

// One natural family: entry 0 the main obstacle, entry 1 the decoration (may be empty), 2 and up the small
// obstacles. The counts are the script's own fields, capped in place.
struct NatureFamily {
    const std::vector<engine::TemplateRef>& templates;
    int& min;
    int& max;
    int& maxAlternates;
};

struct UrbanFamily {
    const std::vector<engine::TemplateRef>& templates;
    int& min;
    int& max;
};

class BattlefieldGenerator {
  public:
    BattlefieldGenerator(SupportBatailles* support, BattlefieldSettings settings);

    // Bounds of the obstacle rectangle, from the board manager's size.
    int XminObs = 0;
    int XmaxObs = 0;
    int YminObs = 3;
    int YmaxObs = 0;

    const BattlefieldSettings& settings() const { return settings_; }

    // Everything, in order: rectangle, lanes, caps, the natural families, the urban family, lanes reopened.
    void Generate(std::vector<int>& travees, const std::vector<NatureFamily>& natures, const UrbanFamily* urban);

    // Reads the board's size; false (and one error line) without a board manager.
    bool FixeRectangle();
    void Plafonne(NatureFamily& family) const;
    void Plafonne(UrbanFamily& family) const;
    // Draws each lane's left column and closes its two columns from row YminObs - 1 to YmaxObs.
    void AjouteTravees(std::vector<int>& travees);
    void DefinitionObstacles(const std::vector<engine::TemplateRef>& family, int minObs, int maxObs,
                             int NbrMaxAlts);
    void DefinitionObstaclesUrbains(const std::vector<engine::TemplateRef>& family, int minObs, int maxObs);
    // Opens every lane tile again, whatever it was before.
    void SupprimeTravees(const std::vector<int>& travees);
    // Places one obstacle on the tile and applies its role; null when the template gave nothing.
    engine::SceneObject* SpawnObstacle(const engine::TemplateRef& Obstacle, Tile* Matile, bool resize);

    // Marks the computer's deployment area (`deployAreaID` 1) around a drawn centre of TilesDeployAI,
    // looking d positions away and further on both sides until twice the computer's army is counted.
    // Returns the marked tiles; none when no candidate is walkable and free.
    std::vector<Tile*> ZoneDeploiementAI(const TileList& TilesDeployAI, int d) const;
    // The army the computer's faction plays: its records, or the scene's default army without them.
    static int ArmeeOrdinateur();

    const std::vector<PlacedObstacle>& Obstacles() const { return obstacles_; }
    const std::vector<PlacedDecoration>& Decorations() const { return decorations_; }

    // The role character of a template: the first of the last part of its resource path.
    static char Role(std::string_view templatePath);

  private:
    Tile* ChoisirRectangle() const;
    int ChoisirParmi(const TileList& tiles) const;
    // Sets walkable on both columns of a lane; warns once for a lane with a coordinate that names no tile.
    void MarqueTravee(int x, bool walkable, bool warn);

    SupportBatailles* support_;
    BattlefieldSettings settings_;
    std::vector<PlacedObstacle> obstacles_;
    std::vector<PlacedDecoration> decorations_;
};

}  // namespace norvane
