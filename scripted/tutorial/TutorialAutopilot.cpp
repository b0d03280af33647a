/*
 * Looks at the tutorial every kPas seconds during play and takes at most one action per look. Agir
 * first deals with the text window, then, when nothing blocks input, tries the step's ability, an
 * attack, a walk and last the end-turn button. A failed attempt changes nothing lasting, so the
 * next look simply tries again. The step number and the allowed tiles come from Tutorial_script,
 * and the step numbers used here must stay in line with its own.
 */
#include "scripted/tutorial/TutorialAutopilot.h"

#include <algorithm>

#include "battle/ai/AIManager.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "scripted/tutorial/Tutorial_script.h"
#include "ui/hud/UIAbilityButtonUnit.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"

namespace norvane {

namespace {

constexpr const char* kBoutonFinTour = "Vyrn_HexGrid/UIObject/MainCanvas/HUD/HUDbuttons/BoutonFinTour";

bool Visible(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }

// The click is invoked directly, without a pointer, so the conditions a pointer would meet are
// tested here: an inactive or non-interactable button gives false and no click.
bool Cliquer(engine::SceneObject* o) {
    engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
    if (!b || !o->activeInHierarchy() || !b->IsInteractable()) return false;
    b->onClick.Invoke();
    return true;
}

// A tile is required as well as life, because Deplacer and Agir read the enemy's tile without
// testing it.
bool Vivant(const engine::Ref<Unit>& u) { return u && !u->IsDestroyed() && u->tile; }

bool Contient(const TileList& list, const Tile* t) {
    return std::find(list.begin(), list.end(), t) != list.end();
}

// The enemy the open step is about, and the ability its text names (-1 for none).
Unit* EnnemiDeLEtape(Tutorial_script& tuto) {
    switch (tuto.EtapeTuto) {
        case 7:
        case 9: return Vivant(tuto.Ennemi1) ? tuto.Ennemi1.get() : nullptr;
        case 13: return Vivant(tuto.Ennemi3) ? tuto.Ennemi3.get() : nullptr;
        case 15:
        case 19: return Vivant(tuto.Ennemi2) ? tuto.Ennemi2.get() : nullptr;
        default: return nullptr;
    }
}

// These ids are compared with prefabID in Competence. The 6 and the 4 are the values
// Tutorial_script.cpp calls kSoin and kRetourTemps, and have to change with them.
int CompetenceDeLEtape(int etape) {
    switch (etape) {
        case 11: return 6;
        case 13: return TemplateIds::kRageAbility;
        case 17: return 4;
        default: return -1;
    }
}

}  // namespace

void TutorialAutopilot::Start() {
    tuto_ = object()->GetComponent<Tutorial_script>();
    if (tuto_) StartRoutine(Jouer());
}

engine::Routine TutorialAutopilot::Jouer() {
    while (true) {
        co_await engine::WaitSeconds{kPas};
        if (Tutorial_script* t = tuto_.get(); t && GameControl::GetGamePhase() == _GamePhase::Play) Agir(*t);
    }
}

// True also means "still reading": Agir then ends its look, so nothing else is done while the
// window waits for its click.
bool TutorialAutopilot::Continuer(Tutorial_script& tuto) {
    if (!Visible(tuto.FenetreTuto) || !Visible(tuto.BoutonTutoObj)) {
        fenetreVue_ = -1;
        return false;
    }
    const double now = engine::Time::time();
    if (fenetreVue_ < 0) fenetreVue_ = now;
    // The text is read before the button is clicked.
    if (now - fenetreVue_ < AIManager::kAutoReadSeconds) return true;
    // The reading time starts afresh for the next text, even if the window is still open at the
    // next look.
    fenetreVue_ = -1;
    Cliquer(tuto.BoutonTutoObj.get());
    return true;
}

bool TutorialAutopilot::FinDeTour(Tutorial_script& tuto) {
    if (!tuto.FinDeTourDecouverte()) return false;
    return Cliquer(engine::SceneObject::Find(kBoutonFinTour));
}

bool TutorialAutopilot::Competence(Unit* unit, int prefabID) {
    UIAbilityButtonUnit* barre = engine::FindObjectOfType<UIAbilityButtonUnit>();
    if (!barre) return false;
    const auto& list = unit->GetAbilityList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The same index serves the unit's abilities and the bar's buttons, so both lists must be
        // in the same order; an ability beyond the last button is passed over.
        if (list[i].prefabID != prefabID || i >= barre->buttonList.size()) continue;
        engine::SceneObject* bouton = barre->buttonList[i].rootObj.get();
        if (!bouton || !bouton->activeInHierarchy()) return false;
        // A targeted ability is selected at the first tap, the others are used at the second.
        barre->OnHoverAbilityButton(bouton);
        if (!unit->IsTargetRequired(static_cast<int>(i))) barre->OnHoverAbilityButton(bouton);
        return true;
    }
    return false;
}

bool TutorialAutopilot::Deplacer(Tutorial_script& tuto, Unit* unit, Unit* ennemi) {
    GridManager* gm = GridManager::instance.get();
    if (!gm || unit->moveRemain <= 0 || !unit->tile) return false;
    const TileList& autorisees = tuto.GetTilesAutorisees();
    Tile* choix = nullptr;
    int meilleure = 0;
    for (const auto& ref : gm->walkableTileList) {
        Tile* t = ref.get();
        // An empty list of allowed tiles means no limit, not that no tile is allowed.
        if (!t || (!autorisees.empty() && !Contient(autorisees, t))) continue;
        // Next to the step's enemy when there is one; else the first tile in reach.
        const int d = ennemi ? GridManager::GetDistance(t, ennemi->tile.get(), false) : 0;
        if (ennemi && d > 1) continue;
        // Without an enemy each distance is 0, so the strict comparison keeps the first allowed
        // tile.
        if (!choix || d < meilleure) {
            choix = t;
            meilleure = d;
        }
    }
    if (!choix) return false;
    GridManager::OnTile(choix);
    return true;
}

bool TutorialAutopilot::Agir(Tutorial_script& tuto) {
    // A step that has just begun plays its first lines in the next frame: its covers are not up yet.
    if (tuto.EtapeTuto != etapeVue_) {
        etapeVue_ = tuto.EtapeTuto;
        return false;
    }
    if (Continuer(tuto)) return true;
    if (!FactionManager::IsPlayerTurn() || !TurnControl::ClearToProceed() || tuto.GateTenue() ||
        Visible(tuto.BlocClick))
        return false;
    const int etape = tuto.EtapeTuto;
    GridManager* gm = GridManager::instance.get();
    Unit* unit = GameControl::selectedUnit.get();
    // With no unit of faction 0 selected there is nothing to command, and ending the turn is the
    // one action left.
    if (!gm || !unit || unit->factionID != 0) return FinDeTour(tuto);

    // The rewind's target: the knight on his charge tile.
    if (etape == 18 && gm->targetMode) {
        if (Tile* t = tuto.TileDe(tuto.Allie4)) GridManager::OnTileCursorDown(t);
        return true;
    }
    Unit* ennemi = EnnemiDeLEtape(tuto);
    const int competence = CompetenceDeLEtape(etape);
    const bool barreLibre = !Visible(tuto.Cache_ButtonsCompetences);
    // Rage comes before the walk it lengthens; the heal once the priestess stands in reach.
    if (competence >= 0 && competenceLancee_ != etape && barreLibre && (etape != 11 || unit->moveRemain <= 0)) {
        if (Competence(unit, competence)) {
            competenceLancee_ = etape;
            return true;
        }
    }
    // Attacking is tried before walking. In step 7 the enemy stands about 3 tiles off: one look
    // walks to a tile at distance 1, a later one finds the enemy's tile attackable and strikes,
    // and once that attack has uncovered the end-turn button, another ends the turn.
    if (ennemi && unit->attackRemain > 0 && Contient(gm->attackableTileList, ennemi->tile.get())) {
        GridManager::OnTile(ennemi->tile.get());
        return true;
    }
    if ((etape == 6 || ennemi || etape == 11) && Deplacer(tuto, unit, ennemi)) return true;
    return FinDeTour(tuto);
}

}  // namespace norvane
