/*
 * Drives the battle HUD from events, buttons and keys. Awake publishes the instance and finds the
 * parts that data does not set, then Start computes the scale and hides what needs a selection.
 * While enabled, the HUD listens to unit selection, deployment and game over; OnUnitSelected keeps
 * the current unit, which the next-unit step and the shortcuts then work from. Update polls the
 * keyboard, with the pause key handled apart from the battle shortcuts.
 */
#include "ui/UI.h"

#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "foundation/Localisation.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "scripted/tutorial/Tutorial_script.h"
#include "ui/hud/UIUnitInfoTooltip.h"
#include "ui/panels/UIGameOver.h"
#include "ui/panels/UIPauseMenu.h"
#include "ui/panels/UIPerkMenu.h"
#include "ui/panels/UIUnitDeployment.h"
#include "units/Unit.h"

namespace norvane {

namespace {

// Ends with a slash because the child paths are appended directly to it.
constexpr const char* kCanvas = "Vyrn_HexGrid/UIObject/MainCanvas/";

// By path from a root object, inactive objects included (the HUD's holders start hidden in some scenes).
engine::SceneObject* Chemin(std::string_view path) {
    // Splits at the first slash: "Vyrn_HexGrid/UIObject/MainCanvas/PauseMenu" finds the root
    // "Vyrn_HexGrid", then looks up the rest below its transform. Without a slash the whole path
    // is the root's name.
    const std::size_t slash = path.find('/');
    engine::SceneObject* root = engine::SceneObject::Find(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    engine::Transform* t = root->transform().Find(path.substr(slash + 1));
    return t ? &t->object() : nullptr;
}

void Montre(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* p = o.get()) p->SetActive(shown);
}

}  // namespace

float UI::GetScaleFactor() {
    const UI* hud = instance.get();
    return hud && hud->computed_ ? hud->scaleFactor : 1.0f;
}

void UI::Awake() {
    instance = this;
    // Hands over the function, not a number, because the factor is not known until Start. Being
    // static, it can still be called once the HUD is gone, and then gives 1.
    CameraControl::hudScaleFactor = &UI::GetScaleFactor;
    transform().SetPosition({0.0f, 0.0f, 0.0f});
    const std::string base = kCanvas;
    BarreCompetences = Chemin(base + "AbilityButtons_Unit/AnchorBottom/BarreCompetences");
    TooltipCompetence = Chemin(base + "AbilityButtons_Unit/AnchorBottom/TooltipPanelAbility");
    if (engine::SceneObject* pause = Chemin(base + "PauseMenu")) MonUIPauseMenu = pause->GetComponent<UIPauseMenu>();
    MonCameraControl = CameraControl::OnMainCameraRig();
}

void UI::Start() {
    // Read once: the canvas adjuster has set the reference by now, and later resizes are not followed.
    if (const engine::Canvas* canvas = object()->GetComponentInChildren<engine::Canvas>(true)) {
        // A screen 2560 pixels wide over a reference width of 1920 gives about 1.33.
        scaleFactor = static_cast<float>(engine::Screen::width()) / canvas->referenceResolution().x;
        computed_ = true;
    } else {
        engine::Log::Warning("UI: no canvas on or below the HUD; the scale factor stays 1");
    }
    Montre(HUDbuttons, false);
    Montre(BarreCompetences, false);
    if (engine::SceneObject* b = banniere.get()) {
        // The home position has to be read before the banner is parked; in the other order
        // OnUnitSelected would "show" it at the parking spot.
        Locbanniere = b->transform().localPosition();
        b->transform().SetLocalPosition(kBanniereParquee);
    }
    if (disablePerkMenu) UIPerkMenu::Disable();
}

void UI::OnEnable() {
    FactionManager::onUnitDeploymentPhaseE.Add(this, &UI::OnUnitDeploymentPhase);
    Unit::onUnitSelectedE.Add(this, &UI::OnUnitSelected);
    GameControl::onGameOverE.Add(this, &UI::OnGameOver);
}

void UI::OnDisable() {
    FactionManager::onUnitDeploymentPhaseE.Remove(this, &UI::OnUnitDeploymentPhase);
    Unit::onUnitSelectedE.Remove(this, &UI::OnUnitSelected);
    GameControl::onGameOverE.Remove(this, &UI::OnGameOver);
}

void UI::OnDestroy() {
    // Clears the reference only if it is still this HUD, so that a newer one which has already
    // taken over in Awake is kept.
    if (instance.get() == this) instance.reset();
}

void UI::OnUnitSelected(Unit* unit) {
    MonUniteSelectionnee = unit;
    // A null unit means the selection was cleared. A unit selected outside the player's turn is
    // still remembered, but the HUD stays hidden.
    const bool montre = unit && FactionManager::IsPlayerTurn();
    Montre(HUDbuttons, montre);
    Montre(BarreCompetences, montre);
    if (engine::SceneObject* b = banniere.get())
        b->transform().SetLocalPosition(montre ? Locbanniere : kBanniereParquee);
    if (montre) return;
    UIUnitInfoTooltip::Hide();
    Montre(TooltipCompetence, false);
    Montre(TooltipEffect, false);
}

void UI::OnEndTurnButton() {
    if (GameControl::GetGamePhase() != _GamePhase::Play || !FactionManager::IsPlayerTurn() ||
        !TurnControl::ClearToProceed())
        return;
    GameControl::EndTurn();
}

void UI::MaNextUnit() {
    const auto& units = FactionManager::GetAllUnitsOfFaction(0);
    Unit* courante = MonUniteSelectionnee.get();
    for (std::size_t i = 0; courante && i < units.size(); ++i) {
        if (units[i].get() != courante) continue;
        // Wraps round: with three units, index 2 is followed by index 0, and a lone unit is
        // followed by itself. A next unit without a tile ends the step; the search does not go on
        // to the one after.
        Unit* suivante = units[(i + 1) % units.size()].get();
        Tile* tile = suivante ? suivante->tile.get() : nullptr;
        if (!tile) return;
        GridManager::OnTile(tile);
        if (CameraControl* cam = MonCameraControl.get()) cam->MouvementCamera(tile);
        return;
    }
}

void UI::SurvolPourBarreAction(int RefTexte) {
    if (engine::Text* t = MaBarreAction.get()) t->SetText(Localisation::Ltxt[RefTexte]);
}

void UI::OnGameOver(int factionID) {
    // Runs as a routine so that the screen comes up kDelaiGameOver seconds later without blocking
    // the frame.
    StartRoutine(ShowGameOverScreen(factionID));
}

engine::Routine UI::ShowGameOverScreen(int factionID) {
    co_await engine::WaitSeconds{kDelaiGameOver};
    UIGameOver::Show(factionID);
}

void UI::OnUnitDeploymentPhase(bool flag) {
    if (flag) UIUnitDeployment::Show();
    else UIUnitDeployment::Hide();
}

void UI::Update() {
    // Checked before the shortcuts and outside their conditions, so pausing also works with no
    // unit selected or outside the player's turn.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape))
        if (UIPauseMenu* pause = MonUIPauseMenu.get()) pause->OnPauseButton();
    Raccourcis();
}

namespace {

// In the tutorial the shortcut ends the turn only where the steps give the end-turn button.
bool FinDeTourPermise() {
    if (engine::SceneManager::ActiveSceneName() != "Tutorial") return true;
    const Tutorial_script* tuto = GridManager::OnGridObject<Tutorial_script>();
    // If the tutorial scene has no script to ask, the shortcut is allowed.
    return !tuto || tuto->FinDeTourDecouverte();
}

}  // namespace

void UI::Raccourcis() {
    // Every shortcut needs a selected unit, including the one that ends the turn. The chain
    // handles one key per frame, with Tab before Space before Return.
    Unit* unit = MonUniteSelectionnee.get();
    if (!FactionManager::IsPlayerTurn() || !unit || !TurnControl::ClearToProceed() || CameraControl::CameraOccupe)
        return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Tab)) {
        MaNextUnit();
    } else if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
        if (CameraControl* cam = MonCameraControl.get())
            if (Tile* tile = unit->tile.get()) cam->MouvementCamera(tile, 0.5f);
    } else if (engine::Input::GetKeyDown(engine::KeyCode::Return) && FinDeTourPermise()) {
        GameControl::EndTurn();
    }
}

}  // namespace norvane
