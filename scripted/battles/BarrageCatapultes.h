// The enemy catapults of story battles 4 and 11: at each player turn start they hit the tiles marked one
// player turn before, then mark new targets around the units of the side whose turn it is, inside a zone
// of the board. A hit hurts whoever stands on the target and next to it, of either side, and breaks the
// scenery there. The battle script owns the barrage and runs its step inside its turn-start hold.
#pragma once

#include <vector>

#include "platform/AudioClip.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {
class SceneObject;
}

namespace norvane {

class Campagne1_Bataille_vierge_script;
class Tile;
class Unit;

// Bounds (inclusive) of the tile names "Tile_<x>x<y>" the catapults reach.
struct ZoneCatapultes {
    int Horimin, Horimax, Vertmin, Vertmax;
};

class BarrageCatapultes {
  public:
    static constexpr float kDegatsCible = 8.0f;
    static constexpr float kDegatsVoisin = 5.0f;

    // Targets drawn per turn.
    int NbrCatapultes = 1;
    // The barrage step runs at the player-turn starts.
    bool CataOn = false;
    // A barrage is being fired.
    bool CataEnCours = false;
    // The targets of the next barrage and their markers, in draw order.
    std::vector<engine::Ref<Tile>> TileCibleCatapultes;
    std::vector<engine::Ref<engine::SceneObject>> ObjetCibleCatapultes;
    engine::TemplateRef ObjetCible;
    engine::TemplateRef ObjetImpact;
    engine::AudioClipPtr Son_Catapulte_Installation;
    engine::AudioClipPtr Son_Catapulte_Impact;

    // Draws the next targets around the units of the faction whose turn it is.
    void TrouveCibleCatapultes();
    // What the draws choose from: the tile of each unit of that faction inside the zone, each followed by
    // all its neighbours; a tile next to two units stands twice.
    std::vector<Tile*> CandidatsCatapultes() const;
    // Places one marker per target, 0.5 s apart.
    engine::Routine CibleCatapultes();
    // Fires at the targets in order; clears CataEnCours when done.
    engine::Routine TirCatapultes();
    // The barrage step of a player-turn start, awaited by the script's turn start under its hold: the
    // firing, the choice of the next targets and 1 s; the markers then go on appearing on their own. The
    // script starts the toolbox's turn-start routine when it returns.
    engine::Routine EtapeBarrage();

    const ZoneCatapultes& Zone() const { return zone_; }

  protected:
    BarrageCatapultes(Campagne1_Bataille_vierge_script& script, ZoneCatapultes zone, int nbrCatapultes)
        : NbrCatapultes(nbrCatapultes), script_(script), zone_(zone) {}
    virtual ~BarrageCatapultes() = default;

    // A hit met a unit with no more HP than its damage; nothing by default.
    virtual void CoupAuxLimites() {}
    // The names of the barrage's scene fields that are missing.
    std::vector<const char*> ManquesBarrage() const;

  private:
    void Frapper(Unit* unit, float degats);

    Campagne1_Bataille_vierge_script& script_;
    ZoneCatapultes zone_;
};

}  // namespace norvane
