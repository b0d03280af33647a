/*
 * Shows a battle's outcome and takes the player on to the next scene. Start registers the instance
 * that the static Show and Hide go through, settles the follow-up scenes and hides the panel. Show
 * counts the attempt, then branches: a win by faction 1 outside Defence mode opens the defeat
 * panels, and everything else is stored as a victory whose panel opens after a delay. The click
 * handlers close the panel and load the scene settled earlier, or hand over to the rewind effect.
 */
#include "ui/panels/UIGameOver.h"

#include "battle/board/GridManager.h"
#include "campaign/BatailleCampagne.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Script_ParametresModeFree.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/SceneManager.h"
#include "scripted/SupportBatailles.h"
#include "ui/ScenePanel.h"
#include "ui/panels/UI_ScriptAnimationFinBataille.h"
#include "ui/widgets/UIsons.h"

namespace norvane {

namespace {

void Montre(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* p = o.get()) p->SetActive(shown);
}

}  // namespace

void UIGameOver::Show(int factionID) {
    if (UIGameOver* p = ScenePanel(instance, "UIGameOver.Show")) p->_Show(factionID);
}

void UIGameOver::Hide() {
    if (UIGameOver* p = ScenePanel(instance, "UIGameOver.Hide")) p->_Hide();
}

void UIGameOver::Start() {
    support = GridManager::OnGridObject<SupportBatailles>();
    instance = this;
    thisObj = object();
    // The sound bank rides on the main camera, which a panel template cannot point at.
    if (!CameraSons)
        if (engine::Camera* cam = engine::Camera::main()) CameraSons = cam->object();
    transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    SuiteCampagne(engine::SceneManager::ActiveSceneName());
    // Comes last because _Hide switches the object off through thisObj, which must be set by then.
    _Hide();
}

void UIGameOver::SuiteCampagne(std::string_view scene) {
    const int n = NumeroBatailleCampagne(scene);
    if (n == 0) return;
    // Every campaign battle goes back to the map, but a won story battle goes on to the victory screen.
    MonLevelSuivantDefaite = kCarteCampagne;
    MonLevelSuivant = EstBatailleBonus(n) ? kCarteCampagne : kVictoireCampagne;
    // With EffetRewind on, ClickVictoire only activates the rewind object and loads nothing
    // itself, so that object needs its own copy of the target scene.
    if (engine::SceneObject* rewind = MonEffetRewind.get())
        if (auto* fin = rewind->GetComponent<UI_ScriptAnimationFinBatailleBack>()) fin->MonLevelSuivant = MonLevelSuivant;
}

void UIGameOver::OnDestroy() {
    // Clears the shared reference only if it still points here, so a panel that registered later
    // is not dropped.
    if (instance.get() == this) instance.reset();
}

void UIGameOver::_Hide() {
    isOn = false;
    Montre(thisObj, false);
}

void UIGameOver::_Show(int factionID) {
    isOn = true;
    Montre(thisObj, true);
    const std::string scene = engine::SceneManager::ActiveSceneName();
    const std::string tentatives = scene + "_Nbr_Tentatives";
    // A missing key gives 1 for the first attempt; a stored 3 becomes 4.
    SolidPlayerPrefs::SetInt(tentatives,
                             SolidPlayerPrefs::HasKey(tentatives) ? SolidPlayerPrefs::GetInt(tentatives, 0) + 1 : 1);
    const std::string gagnee = scene + "_BatailleGagnee";
    // Creates the win counter at 0, so a battle that has only been lost has the key too.
    if (!SolidPlayerPrefs::HasKey(gagnee)) SolidPlayerPrefs::SetInt(gagnee, 0);

    const Script_ParametresModeFree* mode = Script_ParametresModeFree::Find();
    const bool defence = mode && mode->mode == Script_ParametresModeFree::kDefence;
    // No mode object counts as an ordinary battle. In Defence, factionID 1 falls through to the
    // victory path.
    if (factionID == 1 && !defence) {
        Son(kSonDefaite);
        Montre(PanelVictoire, false);
        Montre(PanelConclusion, false);
        Montre(PanelDefaite, true);
        Montre(PanelConclusionDefaite, true);
        return;
    }
    // A Defence battle always ends with a result worth keeping, whoever is left standing.
    EnregistreVictoire(scene);
    Son(kSonVictoire);
    Montre(PanelDefaite, false);
    Montre(PanelConclusionDefaite, false);
    // The conclusion appears at once, while the victory panel follows after kDelaiVictoire, one
    // second later.
    StartRoutine(RoutineVictoire());
    Montre(PanelConclusion, true);
}

void UIGameOver::EnregistreVictoire(const std::string& scene) {
    const SupportBatailles* sb = support.get();
    if (!sb) engine::Log::Warning("UIGameOver: no battle toolbox on Vyrn_HexGrid; the result is stored as zero");
    // These keys carry no scene name, so they describe only the latest win and each new one
    // overwrites them. The win counter below is per scene and adds up.
    SolidPlayerPrefs::SetString("DerniereBatailleC1", scene);
    SolidPlayerPrefs::SetInt("DerniereC1BatailleUP", sb ? sb->unitesPerdues : 0);
    SolidPlayerPrefs::SetInt("DerniereC1BatailleUT", sb ? sb->unitesTuees : 0);
    SolidPlayerPrefs::SetFloat("DerniereC1BatailleTPS", sb ? engine::Mathf::Round(sb->GameTimer) : 0.0f);
    const std::string gagnee = scene + "_BatailleGagnee";
    SolidPlayerPrefs::SetInt(gagnee, SolidPlayerPrefs::GetInt(gagnee, 0) + 1);
    SolidPlayerPrefs::Save();
}

void UIGameOver::Son(int RefSon) const {
    engine::SceneObject* cam = CameraSons.get();
    UIsons* sons = cam ? cam->GetComponent<UIsons>() : nullptr;
    if (sons) sons->SonInterface(RefSon);
    else engine::Log::Warning("UIGameOver: no interface sound bank; sound " + std::to_string(RefSon) + " not played");
}

engine::Routine UIGameOver::RoutineVictoire() {
    co_await engine::WaitSeconds{kDelaiVictoire};
    Montre(PanelVictoire, true);
}

void UIGameOver::ClickVictoire() {
    Montre(PanelVictoire, false);
    // The rewind branch loads no scene here; the object it activates was given the target in
    // SuiteCampagne.
    if (EffetRewind) Montre(MonEffetRewind, true);
    else engine::SceneManager::LoadScene(MonLevelSuivant);
}

void UIGameOver::ClickDefaite() {
    Montre(PanelDefaite, false);
    StartRoutine(RoutineDefaite());
}

engine::Routine UIGameOver::RoutineDefaite() {
    Montre(PanelDefaite, false);
    // The panel is already gone during this wait, so the click is answered before the scene
    // changes.
    co_await engine::WaitSeconds{kDelaiDefaite};
    engine::SceneManager::LoadScene(MonLevelSuivantDefaite);
}

}  // namespace norvane
