/*
 * Runs a defence in which waves of enemies make for stair tiles, and decides between two endings.
 * EvenementDeTour sends a wave at a turn start when few enemies are left, and SpawnMesUnits brings
 * its units in one by one while the turn goes on. An enemy that ends a move on a stair passes
 * through DecompteOrcs to OrcEnPlus, which counts it, has it run off the board, and at the limit
 * begins the defeat. Both results go through onFIN, where maxOrcs_ keeps a victory from starting
 * once the defeat is under way. The scene's waves and spots are read from JSON by the record
 * readers below.
 */
#include "scripted/battles/Campagne1_Bataille_7_script.h"

#include <algorithm>

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "foundation/Localisation.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "platform/TweenPath.h"
#include "platform/ui/Text.h"
#include "scripted/SupportBatailles.h"
#include "services/Norvane_GameServices.h"
#include "text/TextSlots.h"
#include "ui/panels/UICompteurTour.h"
#include "units/AudioManager.h"
#include "units/Unit.h"
#include "units/UnitAnimation.h"

namespace norvane {

namespace {

// The run over the wall from each stair: the heading the unit takes and its path.
constexpr float kCapEscalier[] = {180, 120, 180, 240, 180};
// Must match the length of kCapEscalier, which is indexed under this bound. An escape by a stair
// beyond it still counts; the unit just makes no run before it is removed.
constexpr int kEscaliersAvecChemin = 5;
constexpr int kEnnemisSucces = 40;
constexpr int kAchievementSansEvasion = 41;
constexpr int kAchievementEnnemis = 42;

// Stairs count from 0 in the code and from 1 in the scene: stair 0 uses "PathEscalier1", stair 4
// "PathEscalier5".
std::string CheminEscalier(int k) {
    return "PathEscalier" + std::to_string(k + 1);
}

void Animation(Unit* unit, const char* trigger) {
    if (UnitAnimation* a = unit ? unit->unitAnim.get() : nullptr) a->AnimationSpecial(trigger);
}

// A list of records of the scene: each an object whose keys are among the record's fields.
template <class R>
struct Champ {
    const char* nom;
    // Reads one value into the record and returns an empty string on success, or else the error
    // text.
    std::string (*lire)(R&, const nlohmann::json&, engine::LoadContext&);
};

// Replaces the whole list with one record per array element. A key left out keeps the default
// value of its field. The first error stops the reading and is returned with its place, as in
// "[2].xmin: ..." for the third record; the list then holds only what was read so far.
template <class R, std::size_t N>
std::string LireRecords(std::vector<R>& out, const nlohmann::json& v, engine::LoadContext& ctx,
                        const Champ<R> (&champs)[N]) {
    if (!v.is_array()) return "expected a list of records";
    out.assign(v.size(), R{});
    for (std::size_t i = 0; i < v.size(); ++i) {
        std::string at = "[";
        at += std::to_string(i);
        at += "]";
        if (!v[i].is_object()) return at + ": expected a record";
        for (const auto& [cle, valeur] : v[i].items()) {
            const Champ<R>* c = std::find_if(champs, champs + N, [&cle](const Champ<R>& x) { return cle == x.nom; });
            // A misspelt key is an error, so it can't pass unnoticed and leave its field at the
            // default.
            if (c == champs + N) return at + "." + cle + ": unknown field";
            if (std::string err = c->lire(out[i], valeur, ctx); !err.empty()) return at + "." + cle + ": " + err;
        }
    }
    return "";
}

// Turns a pointer to member into a plain function with the signature Champ::lire needs, so a table
// entry is just a key and a template instance. FieldCodec does the reading, according to the
// member's type.
template <class R, class M, M R::*member>
std::string Lire(R& r, const nlohmann::json& v, engine::LoadContext& ctx) {
    return engine::FieldCodec<M>::Read(v, r.*member, ctx);
}

}  // namespace

std::string Campagne1_Bataille_7_script::LireVagues(Campagne1_Bataille_7_script& s, const nlohmann::json& v,
                                                    engine::LoadContext& ctx) {
    using V = Class_Vague;
    // A field added to Class_Vague needs an entry here too, or its key in the scene is refused as
    // unknown.
    static constexpr Champ<V> champs[] = {
        {"UnitesEnnemies", Lire<V, std::vector<engine::TemplateRef>, &V::UnitesEnnemies>}};
    return LireRecords(s.Vagues, v, ctx, champs);
}

std::string Campagne1_Bataille_7_script::LireSpawnSpots(Campagne1_Bataille_7_script& s, const nlohmann::json& v,
                                                        engine::LoadContext& ctx) {
    using S = Class_SpawnSpot;
    // {"xmin": 3, "xmax": 5} is a valid record: ymin and ymax stay 0, so the rectangle is three
    // tiles wide and one deep.
    static constexpr Champ<S> champs[] = {{"xmin", Lire<S, int, &S::xmin>},
                                          {"xmax", Lire<S, int, &S::xmax>},
                                          {"ymin", Lire<S, int, &S::ymin>},
                                          {"ymax", Lire<S, int, &S::ymax>},
                                          {"Origine", Lire<S, engine::Vector3, &S::Origine>},
                                          {"Escaliers", Lire<S, std::vector<int>, &S::Escaliers>}};
    return LireRecords(s.SpawnSpots, v, ctx, champs);
}

void Campagne1_Bataille_7_script::OnEnable() {
    BatailleHistoire::OnEnable();
    // The turn limit ends the battle as the last enemy's fall does.
    UICompteurTour::onFINuiccE.Add(this, &Campagne1_Bataille_7_script::onFIN);
}

// Undoes OnEnable: the event belongs to UICompteurTour and not to this object, so the handler has
// to be taken out along with the script.
void Campagne1_Bataille_7_script::OnDisable() {
    BatailleHistoire::OnDisable();
    UICompteurTour::onFINuiccE.Remove(this, &Campagne1_Bataille_7_script::onFIN);
}

// --- waves -----------------------------------------------------------------------------------------------

engine::Routine Campagne1_Bataille_7_script::EvenementDeTour(GateHold hold) {
    // Wave 0 always comes at spot 2 and bypasses CompteurVagues, which starts at 1 for this
    // reason.
    if (TourCourant == 1) {
        co_await SpawnMesUnitsSP(2, 0, std::move(hold));
        co_return;
    }
    // Two enemies or fewer bring the next wave; with three still standing the turn passes as
    // usual. Once the waves have run out, the turn also falls through to EvenementPassagedeTour.
    // The co_return after each wave matters, because `hold` has been moved away by then.
    if (FactionManager::GetAllUnitsOfFaction(1).size() <= 2) {
        if (CompteurVagues < static_cast<int>(Vagues.size())) {
            co_await SpawnMaNextVague(true, std::move(hold));
            co_return;
        }
        engine::Log::Info("fini, plus aucune vague a spawner");
    }
    co_await EvenementPassagedeTour(std::move(hold));
}

int Campagne1_Bataille_7_script::GetPlace() const {
    // Draws an index into the stairs, upper bound excluded: five stairs give 0 to 4. The same
    // number then serves as the spawn spot.
    return engine::Random::Range(0, static_cast<int>(ListeEscaliers.size()));
}

engine::Routine Campagne1_Bataille_7_script::SpawnMaNextVague(bool DebutTour, GateHold hold) {
    // The second wave comes at one of the two side spots.
    const int spot = CompteurVagues == 1 ? (engine::Random::Range(1, 3) == 1 ? 1 : 3) : GetPlace();
    const int vague = CompteurVagues;
    // Advanced after both the spot and the wave number have been read. The first call sees 1,
    // draws spot 1 or 3, sends wave 1 and leaves 2 for the next.
    CompteurVagues += 1;
    if (DebutTour) {
        co_await SpawnMesUnitsSP(spot, vague, std::move(hold));
    } else {
        StartRoutine(SpawnMesUnits(spot, vague));
    }
}

// Turn start for a turn with a wave: a 2 s pause, the wave set going, 2 s more, then the toolbox's
// turn start, which receives `hold`. Turn 1 adds the objective and, 1 s later, the escape counter.
engine::Routine Campagne1_Bataille_7_script::SpawnMesUnitsSP(int SpotNum, int VagueNum, GateHold hold) {
    co_await engine::WaitSeconds{2.0f};
    if (TourCourant == 1) {
        if (SupportBatailles* s = support.get())
            s->NouveauTextedePhase(Localisation::Ltxt[TextSlots::kObjectiveHoldUntilReload], 0.1f);
        co_await engine::WaitSeconds{1.0f};
        StartRoutine(EvenementAffichageCompteurOrc());
    }
    // Started and not awaited: at 0.3 s a unit, ten units take 3 s to come in, while the turn
    // start is launched after 2 s.
    StartRoutine(SpawnMesUnits(SpotNum, VagueNum));
    co_await engine::WaitSeconds{2.0f};
    CameraControl::CameraOccupe = true;
    LancerDebutDeTour(std::move(hold));
    if (TourCourant == TourMax)
        if (SupportBatailles* s = support.get(); s && s->MaPhase)
            s->MaPhase->text = Localisation::Ltxt[TextSlots::kObjectiveLastTurn];
}

// Places a wave's units one after another, at least 0.3 s apart. A spot or wave number outside the
// lists brings nobody, and a unit that finds no tile or can't be created is skipped without
// stopping the rest.
engine::Routine Campagne1_Bataille_7_script::SpawnMesUnits(int SpotNum, int VagueNum) {
    if (SpotNum < 0 || SpotNum >= static_cast<int>(SpawnSpots.size()) || VagueNum < 0 ||
        VagueNum >= static_cast<int>(Vagues.size()))
        co_return;
    // Copies of the spot and the template list, so the waits below don't leave the routine holding
    // references into lists that are public and may change.
    const Class_SpawnSpot spot = SpawnSpots[static_cast<std::size_t>(SpotNum)];
    const std::vector<engine::TemplateRef> unites = Vagues[static_cast<std::size_t>(VagueNum)].UnitesEnnemies;
    engine::Ref<Tile> escalier;
    if (SpotNum < static_cast<int>(ListeEscaliers.size())) escalier = ListeEscaliers[static_cast<std::size_t>(SpotNum)];
    for (std::size_t i = 0; i < unites.size(); ++i) {
        SupportBatailles* s = support.get();
        if (!s) co_return;
        Tile* tile = s->ChoisirUneTile(spot.xmin, spot.xmax, spot.ymin, spot.ymax);
        if (!tile) continue;
        engine::Ref<Unit> unit(s->SpawnUnite(unites[i], tile, 1, 180));
        if (!unit) continue;
        engine::Ref<Tile> destination(tile);
        // The unit is created on its board tile; only its object is set back to the point it leaps
        // from, and the tween brings it to the tile it already occupies.
        unit->object()->transform().SetPosition(spot.Origine);
        Animation(unit.get(), "Jump");
        co_await engine::WaitSeconds{0.3f};
        // Either may have disappeared during the wait, hence the Refs and this second test.
        if (!unit || !destination) continue;
        // The leap is the animation's; the glide to the tile is even.
        engine::Tween::MoveTo(unit->object(), destination->GetPos(), 0.5f, engine::EaseType::linear);
        if (escalier) unit->TileCible = escalier;
        // One camera move per wave, for its first unit.
        if (i == 0 && MonCameraControl) MonCameraControl->MouvementCamera(unit->transform().position(), 0.25f);
    }
}

// --- escapes ---------------------------------------------------------------------------------------------

engine::Routine Campagne1_Bataille_7_script::EvenementAffichageCompteurOrc() {
    // First display of the counter, on turn 1: it reads "0" and "/5" with the default limit.
    co_await engine::WaitSeconds{2.5f};
    rafraichissementNbrOrcs();
}

void Campagne1_Bataille_7_script::onUnitFinDeMVT(Unit* unit) {
    DecompteOrcs(unit);
}

void Campagne1_Bataille_7_script::onUnitFinDeTELEPORTATION(Unit* unit) {
    DecompteOrcs(unit);
}

// Called when a move ends, so an enemy that only crosses a stair isn't counted. The player's units
// are ignored. The index of the stair goes along, as it selects the heading and path of the run.
void Campagne1_Bataille_7_script::DecompteOrcs(Unit* unit) {
    if (!unit || !unit->isAIUnit || !unit->tile) return;
    for (std::size_t k = 0; k < ListeEscaliers.size(); ++k)
        if (ListeEscaliers[k] && unit->tile.get() == ListeEscaliers[k].get()) {
            OrcEnPlus(unit, static_cast<int>(k));
            return;
        }
}

void Campagne1_Bataille_7_script::OrcEnPlus(Unit* unit, int Escalier) {
    // An escape is counted once, however many of its moves end on stairs.
    if (std::any_of(evades_.begin(), evades_.end(), [unit](const engine::Ref<Unit>& u) { return u.get() == unit; }))
        return;
    // Entries whose unit has since been destroyed read as null and are dropped, so the list holds
    // only units that still exist.
    std::erase_if(evades_, [](const engine::Ref<Unit>& u) { return !u; });
    evades_.emplace_back(unit);
    NbrOrcsPasses += 1;
    rafraichissementNbrOrcs();
    // The escape is already counted here, while the unit remains on its stair for the 3 s of its
    // run.
    StartRoutine(EvenementEffetOrcEnPlus(engine::Ref<Unit>(unit), Escalier));
    // Once the ending has begun, escapes are only counted.
    if (NbrOrcsPasses >= NbrOrcsDefaite && !maxOrcs_ && !victoire_) {
        // Raised before the 2 s delay of EvenementMaxOrcs: a sixth escape in that time starts no
        // second defeat, and onFIN refuses a victory.
        maxOrcs_ = true;
        StartRoutine(EvenementMaxOrcs());
    }
}

void Campagne1_Bataille_7_script::rafraichissementNbrOrcs() {
    AudioManager::PlaySound(SonOrcPlus);
    // Shown anew, so that its animation plays again.
    if (UIDecompteOrcs) UIDecompteOrcs->SetActive(false);
    if (TextNbrOrcsPasses) TextNbrOrcsPasses->text = std::to_string(NbrOrcsPasses);
    if (TextNbrOrcsDefaite) TextNbrOrcsDefaite->text = "/" + std::to_string(NbrOrcsDefaite);
    if (UIDecompteOrcs) UIDecompteOrcs->SetActive(true);
}

// Takes a Ref because the unit can still be killed during the run; the pointer is read afresh
// after the wait.
engine::Routine Campagne1_Bataille_7_script::EvenementEffetOrcEnPlus(engine::Ref<Unit> unit, int Escalier) {
    if (Unit* u = unit.get(); u && Escalier >= 0 && Escalier < kEscaliersAvecChemin) {
        engine::Vector3 angles = u->transform().eulerAngles();
        // Only the heading changes; the other two angles are written back as they were.
        angles.y = kCapEscalier[Escalier];
        u->transform().SetEulerAngles(angles);
        Animation(u, "Move");
        // Without its path the unit stays where it stands; the scene check has reported it.
        if (engine::TweenPath::Find(CheminEscalier(Escalier)))
            engine::Tween::MoveAlongPath(u->object(), CheminEscalier(Escalier), 3.0f, engine::EaseType::easeOutBack);
    }
    // As long as the path tween, so the unit is removed when it reaches the end. Change the two
    // durations together.
    co_await engine::WaitSeconds{3.0f};
    Unit* u = unit.get();
    // Killed during its run: its death has already taken it out of its faction.
    if (!u || u->IsDestroyed()) co_return;
    if (onUnitSuppE.HasSubscribers()) onUnitSuppE.Raise(u);
    // Freed only now, as a removal frees it: the handlers read the unit's tile.
    if (Tile* t = u->tile.get(); t && t->unit == u) t->unit.reset();
    engine::Destroy(u->object());
}

engine::Routine Campagne1_Bataille_7_script::EvenementMaxOrcs() {
    // Leaves 2 s between the last escape and the defeat, which takes the faction 1 branch of
    // onFIN.
    co_await engine::WaitSeconds{2.0f};
    onFIN(1);
}

// --- the end ---------------------------------------------------------------------------------------------

void Campagne1_Bataille_7_script::onFIN(int IDFaction) {
    // Receives both the fall of a side and the end of the turn limit. A win for faction 1 is
    // passed on at once, on any turn. Clearing the board on turn 12 does nothing here: the next
    // turn start finds no more than two enemies and sends a wave if one is left.
    if (IDFaction == 1) {
        BatailleHistoire::onFIN(1);
        return;
    }
    // Before the last turn the next wave refills the enemy's side.
    if (TourCourant == TourMax && !maxOrcs_) EvenementFin();
}

// Has no guard of its own, though on the last turn both the enemy's fall and the turn counter can
// lead here; that the ending comes once rests on CommencerVictoire.
void Campagne1_Bataille_7_script::EvenementFin() {
    CommencerVictoire();
}

engine::Routine Campagne1_Bataille_7_script::SequenceVictoire(GateHold hold) {
    co_await engine::WaitSeconds{2.0f};
    Dialogue(1, 3, std::move(hold));
}

void Campagne1_Bataille_7_script::onFinStoryTelling(int Ref) {
    // Reference 4 launches the catapults only during the victory; at any other time it is the
    // toolbox's business, like the other references.
    if (Ref == 4 && victoire_)
        SequenceAvecMaintien([this](GateHold hold) { return EvenementCatapultesFin(std::move(hold)); });
    else
        BatailleHistoire::onFinStoryTelling(Ref);
}

engine::Routine Campagne1_Bataille_7_script::EvenementCatapultesFin(GateHold hold) {
    // A copy, because the loop waits between impacts and a change to the member list would
    // invalidate its iterators.
    const std::vector<engine::Ref<engine::SceneObject>> points = LocCatapultes;
    for (const engine::Ref<engine::SceneObject>& p : points) {
        // An empty point costs neither a sound nor the half second; six valid points take 3 s.
        if (!p) continue;
        AudioManager::PlaySound(Son_Catapulte_Impact);
        if (!MaCatapulte.empty()) engine::Instantiate(MaCatapulte.path, nullptr, p->transform().position());
        co_await engine::WaitSeconds{0.5f};
    }
    Dialogue(1, 4, std::move(hold));
}

engine::Routine Campagne1_Bataille_7_script::DepartDuTemps() {
    if (MonCameraControl && Cendor) MonCameraControl->MouvementCamera(Cendor->transform().position(), 0.5f);
    co_await engine::WaitSeconds{0.5f};
    if (SupportBatailles* s = support.get()) s->DepartDuTemps(Cendor.get(), Pretresse.get());
    co_await engine::WaitSeconds{4.0f};
    // Ends the battle for faction 0, 4.5 s after the departure began, leaving the toolbox's effect
    // 4 s to play.
    GameControl::GameOver(0);
}

void Campagne1_Bataille_7_script::OnGameOver(int factionID) {
    // Escapes go on being counted after the victory has begun, so one during the closing scenes
    // still costs this achievement.
    if (factionID == 0 && NbrOrcsPasses == 0) Norvane_GameServices::Unlock_Simple_Achievement(kAchievementSansEvasion);
}

void Campagne1_Bataille_7_script::onUnitDestroyed(Unit* unit) {
    // Counts each destroyed unit of the computer's side, whoever destroyed it. At 39 nothing
    // happens; from the 40th on, the unlock is requested at every death.
    if (unit && unit->isAIUnit) NbrEnnemisTuesSteam += 1;
    if (NbrEnnemisTuesSteam >= kEnnemisSucces) Norvane_GameServices::Unlock_Simple_Achievement(kAchievementEnnemis);
    BatailleHistoire::onUnitDestroyed(unit);
}

void Campagne1_Bataille_7_script::EvenementDeveloppeur(int touche) {
    // Goes straight to the ending, past the tests of the last turn and of the escapes made in
    // onFIN.
    if (touche == 1) EvenementFin();
}

// --- the scene's data ------------------------------------------------------------------------------------

void Campagne1_Bataille_7_script::VerifierScene() {
    BatailleHistoire::VerifierScene();
    Verifier(!Vagues.empty(), "Vagues, its waves");
    // GetPlace draws from the stairs, but SpawnMesUnits uses the number in SpawnSpots. With five
    // stairs and four spots, a draw of 4 would use up a wave without bringing anyone.
    Verifier(SpawnSpots.size() == ListeEscaliers.size(), "as many SpawnSpots (" + std::to_string(SpawnSpots.size()) +
                                                            ") as ListeEscaliers (" +
                                                            std::to_string(ListeEscaliers.size()) + ")");
    for (std::size_t k = 0; k < ListeEscaliers.size(); ++k) {
        // An empty stair is reported once and its path isn't looked up.
        if (!Verifier(ListeEscaliers[k] != nullptr, "ListeEscaliers[" + std::to_string(k) + "]")) continue;
        if (k < kEscaliersAvecChemin)
            Verifier(engine::TweenPath::Find(CheminEscalier(static_cast<int>(k))) != nullptr,
                     "the path \"" + CheminEscalier(static_cast<int>(k)) + "\"");
    }
    Verifier(UIDecompteOrcs != nullptr, "UIDecompteOrcs");
    Verifier(TextNbrOrcsPasses != nullptr, "TextNbrOrcsPasses");
    Verifier(TextNbrOrcsDefaite != nullptr, "TextNbrOrcsDefaite");
    Verifier(SonOrcPlus != nullptr, "SonOrcPlus");
    Verifier(!MaCatapulte.empty(), "MaCatapulte");
    Verifier(Son_Catapulte_Impact != nullptr, "Son_Catapulte_Impact");
    // The list itself is checked before its entries, since an empty one would otherwise pass
    // without a word and the catapults would strike nowhere.
    if (Verifier(!LocCatapultes.empty(), "LocCatapultes, its impact points"))
        for (std::size_t i = 0; i < LocCatapultes.size(); ++i)
            Verifier(LocCatapultes[i] != nullptr, "LocCatapultes[" + std::to_string(i) + "]");
    // The turn limit is what calls onFIN through onFINuiccE when enemies are still standing at the
    // end of the last turn.
    const UICompteurTour* compteur = engine::FindObjectOfType<UICompteurTour>(true);
    Verifier(compteur && compteur->LimiteTours, "a turn counter \"Compteur\" with its turn limit on");
}

}  // namespace norvane
