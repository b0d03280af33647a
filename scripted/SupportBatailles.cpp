/*
 * Gives the scripted battles their shared behaviour: placing units on tiles, dialogue and advisor
 * panels, music fades, and extra rules and achievements driven by battle events. OnEnable
 * subscribes the handlers to static events and OnDisable removes the same set, while Update counts
 * time and advances the music fade. Anything that takes time runs as a routine that keeps
 * references and tests them again after a wait, since a unit may be gone by then. Sequences the
 * battle must wait for carry a GateHold, completed at their end or, for the stored ones, at the
 * latest in OnDestroy. Dialogue runs from LancementStoryTelling through PhraseStoryTelling and
 * FinPhraseStoryTelling, line after line, until FinStoryTelling gives back camera and holds and
 * decides what follows.
 */
#include "scripted/SupportBatailles.h"

#include <charconv>

#include "battle/ai/AIManager.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "campaign/COUNTER_script.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/NumberFormat.h"
#include "platform/ParticleSystem.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "services/Norvane_GameServices.h"
#include "text/TextSlots.h"
#include "ui/hud/UIUnitInfoTooltip.h"
#include "ui/panels/UICompteurTour.h"
#include "units/AbilityManagerUnit.h"
#include "units/AudioManager.h"
#include "units/FactionAbilityDB.h"
#include "units/TemplateIds.h"
#include "units/TextOverlay.h"
#include "units/Unit.h"
#include "units/UnitAnimation.h"

namespace norvane {

namespace {

// The formation marks sit in the toolbox's list at the positions of their own numbers.
constexpr int kTwoAllies = TemplateIds::kTwoAlliesEffect;
constexpr int kThreeAllies = TemplateIds::kThreeAlliesEffect;
// Random draws before the rectangle search gives up. Draws that hit a missing, occupied or
// unwalkable tile count too.
constexpr int kRectangleTries = 20;
constexpr int kDeltaTries = 50;
// Volume lost per second of fade: a source at 0.8 is silent after about 1.6 seconds.
constexpr float kFadeRate = 0.5f;

// Counts the occupied neighbour tiles whose unit shares this unit's faction. A unit without a tile
// counts as having no allies beside it.
int AdjacentAllies(const Unit& u) {
    if (!u.tile) return 0;
    int count = 0;
    for (const auto& n : u.tile->GetNeighbourList(false)) {
        const Unit* other = n ? n->unit.get() : nullptr;
        if (other && other != &u && other->factionID == u.factionID) ++count;
    }
    return count;
}

// A reference that resolves to nothing is skipped, so callers need not test optional scene objects
// first.
void SetActive(const engine::Ref<engine::SceneObject>& obj, bool on) {
    if (engine::SceneObject* o = obj.get()) o->SetActive(on);
}

// Switches the whole object that carries the component, not just the component itself.
template <class T>
void SetObjectActive(const engine::Ref<T>& c, bool on) {
    if (T* comp = c.get()) comp->object()->SetActive(on);
}

}  // namespace

// --- lifecycle -------------------------------------------------------------------------------------------

void SupportBatailles::Awake() {
    MonCameraControl = CameraControl::OnMainCameraRig();
    MonCompteur = engine::SceneObject::Find("Compteur");
    // AppliquerComp picks effects from this list by position, so the order of its entries matters
    // to the rule hooks.
    MesComp = FactionAbilityDB::LoadClone();
    // The main camera's audio source is a fallback, used when no source has been assigned already.
    if (engine::Camera* cam = engine::Camera::main(); !MonAudioSource && cam)
        MonAudioSource = cam->GetComponent<engine::AudioSource>();
}

// Reads the battle number from the one or two characters after an underscore near the end of the
// scene name. "Campagne1_Bataille_2" gives 2, a name ending in "_12" gives 12, and "Tutorial"
// gives 0 because no underscore stands in either place.
int SupportBatailles::NumeroBataille(const std::string& scene) {
    const std::size_t n = scene.size();
    std::string_view digits;
    if (n >= 2 && scene[n - 2] == '_')
        digits = std::string_view(scene).substr(n - 1);
    else if (n >= 3 && scene[n - 3] == '_')
        digits = std::string_view(scene).substr(n - 2);
    int number = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Parsing stops at the first character that is not part of a number, so the end must be
    // reached as well: "_1a" would otherwise pass as 1.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return 0;
    return number;
}

void SupportBatailles::Start() {
    const std::string scene = engine::SceneManager::ActiveSceneName();
    engine::Log::Info("SupportBatailles.Start MonNom " + scene);
    COUNTER_script* counter = MonCOUNTER_script.get();
    if (!counter) return;
    const int number = NumeroBataille(scene);
    // 0 means the scene name carries no battle number, and then the counter's routine is not
    // started.
    if (number >= 1) StartRoutine(counter->EventFlouCompteur(1.0f, number));
}

// Each subscription here needs its twin in OnDisable. The events are static and outlive this
// component, so one left behind would still point at it after it is gone.
void SupportBatailles::OnEnable() {
    GameControl::onGameStartE.Add(this, &SupportBatailles::OnGameStart);
    GameControl::onGameOverE.Add(this, &SupportBatailles::OnGameOver);
    Unit::onUnitDestroyedE.Add(this, &SupportBatailles::onUnitDestroyed);
    Unit::onGobDestroyedE.Add(this, &SupportBatailles::onGobDestroyed);
    Unit::onUnitFinDeMVTE.Add(this, &SupportBatailles::onUnitFinDeMVT);
    AbilityManagerUnit::onUnitFinDeTELEPORTATIONE.Add(this, &SupportBatailles::onUnitFinDeTELEPORTATION);
    GameControl::onFinDuTourE.Add(this, &SupportBatailles::OnFinDuTour);
    TurnControl::onDebutDuTourE.Add(this, &SupportBatailles::OnDebutDuTour);
}

void SupportBatailles::OnDisable() {
    GameControl::onGameStartE.Remove(this, &SupportBatailles::OnGameStart);
    GameControl::onGameOverE.Remove(this, &SupportBatailles::OnGameOver);
    Unit::onUnitDestroyedE.Remove(this, &SupportBatailles::onUnitDestroyed);
    Unit::onGobDestroyedE.Remove(this, &SupportBatailles::onGobDestroyed);
    Unit::onUnitFinDeMVTE.Remove(this, &SupportBatailles::onUnitFinDeMVT);
    AbilityManagerUnit::onUnitFinDeTELEPORTATIONE.Remove(this, &SupportBatailles::onUnitFinDeTELEPORTATION);
    GameControl::onFinDuTourE.Remove(this, &SupportBatailles::OnFinDuTour);
    TurnControl::onDebutDuTourE.Remove(this, &SupportBatailles::OnDebutDuTour);
}

void SupportBatailles::OnDestroy() {
    // Now, not when the memory goes: by then the next scene's gate may be counting.
    dialogueHold_.Complete(0);
    relaisHold_.Complete(0);
    defeatHold_.Complete(0);
}

// The fade is spread over frames, so StepMusic has to run on every update; it returns at once when
// no fade is under way.
void SupportBatailles::Update() {
    GameTimer += engine::Time::deltaTime();
    StepMusic();
}

// --- spawning and tile choice ----------------------------------------------------------------------------

Unit* SupportBatailles::SpawnUnite(const engine::TemplateRef& MonUnite, Tile* MaTile, int MaFaction,
                                   float MonAngle) {
    // An empty template or a missing tile yields null, so callers must be ready to get no unit
    // back.
    if (MonUnite.empty() || !MaTile) return nullptr;
    engine::SceneObject* obj = engine::Instantiate(MonUnite.path, nullptr, MaTile->GetPos());
    if (!obj) return nullptr;
    Unit* unit = obj->GetComponent<Unit>();
    if (!unit) {
        engine::Log::Warning("SpawnUnite: template '" + MonUnite.path + "' holds no unit");
        // The object has already been created in the scene, so it is removed again before the
        // failure is reported to the caller.
        engine::DestroyImmediate(obj);
        return nullptr;
    }
    obj->transform().SetRotation(engine::Quaternion::Euler(0.0f, MonAngle, 0.0f));
    // As the faction manager does, so a copy of this unit can be made again.
    unit->prefab = MonUnite;
    unit->InitUnitAbility();
    // The unit joins its faction before it takes its tile, so a replacement never empties the faction.
    FactionManager::InsertUnit(unit, MaFaction);
    unit->SetNewTile(MaTile);
    // Libre and the neighbour checks read the occupant from the tile, so the tile's link must be
    // set too. When Transformation spawns onto an occupied tile, this replaces the link to the
    // former occupant.
    MaTile->unit = unit;
    return unit;
}

// Returns a position in the list, not a tile, or -1. It makes as many draws as there are entries
// and may draw the same one twice, so -1 does not prove that every tile is taken: with four
// entries and one free, all four draws miss about 32 times in 100. An empty list gives -1 at once.
int SupportBatailles::ChoisirUneTile(const std::vector<engine::Ref<Tile>>& SpawnTiles) {
    const int count = static_cast<int>(SpawnTiles.size());
    for (int i = 0; i < count; ++i) {
        const int index = engine::Random::Range(0, count);
        if (Libre(SpawnTiles[static_cast<std::size_t>(index)].get())) return index;
    }
    return -1;
}

// Tiles are found by object name below this component's transform, so column 3, row 5 must be
// called "Tile_3x5" under "HexGrid". Coordinates off the board simply give null.
Tile* SupportBatailles::TileAt(int x, int y) const {
    engine::Transform* t = transform().Find("HexGrid/Tile_" + std::to_string(x) + "x" + std::to_string(y));
    return t ? t->object().GetComponent<Tile>() : nullptr;
}

// Takes null as not free, which lets callers pass the result of a lookup straight in.
bool SupportBatailles::Libre(const Tile* t) {
    return t && !t->unit && t->walkable;
}

// Tries the wanted tile first, then the first free direct neighbour. It looks no further out, so
// null means that the tile and its whole ring are blocked.
Tile* SupportBatailles::PlaceLibre(Tile* tile) {
    if (!tile) return nullptr;
    if (Libre(tile)) return tile;
    for (const auto& n : tile->GetNeighbourList(false))
        if (Libre(n.get())) return n.get();
    return nullptr;
}

// Places the decor at the tile's position without recording it on the tile, so the tile still
// counts as free for Libre.
void SupportBatailles::PoserSur(const engine::TemplateRef& decor, const Tile* tile) {
    if (decor.empty() || !tile) return;
    engine::Instantiate(decor.path, nullptr, tile->GetPos(), engine::Quaternion::identity);
}

// Both bounds are included on each axis. Null comes back when no draw hit a free tile, which can
// happen although one exists, above all in a large and crowded rectangle.
Tile* SupportBatailles::ChoisirUneTile(int Horimin, int Horimax, int Vertmin, int Vertmax) {
    for (int i = 0; i < kRectangleTries; ++i) {
        // The upper bound of the draw is exclusive, hence the + 1: a range of 2 to 4 is drawn as
        // Range(2, 5).
        const int x = engine::Random::Range(Horimin, Horimax + 1);
        const int y = engine::Random::Range(Vertmin, Vertmax + 1);
        if (Tile* t = TileAt(x, y); Libre(t)) return t;
    }
    return nullptr;
}

// Seeds the generator from the saved "id" first, so the same id, list and occupancy give the same
// choice. Two calls in a row on an unchanged board therefore pick the same entry, and later draws
// also follow from this seed.
int SupportBatailles::ChoisirUneTile_NoRandom(const std::vector<engine::Ref<Tile>>& SpawnTiles) {
    engine::Random::InitState(SolidPlayerPrefs::GetInt("id", 0));
    return ChoisirUneTile(SpawnTiles);
}

// The rectangle form of the seeded choice: the result changes only with the saved id, the bounds
// or the state of the tiles.
Tile* SupportBatailles::ChoisirUneTile_NoRandom(int Horimin, int Horimax, int Vertmin, int Vertmax) {
    engine::Random::InitState(SolidPlayerPrefs::GetInt("id", 0));
    return ChoisirUneTile(Horimin, Horimax, Vertmin, Vertmax);
}

// Looks for a free tile exactly Delta steps away, not merely within reach. The candidates include
// nearer tiles, which the distance test throws out: on an open hex board with Delta 2, 12 of the
// 18 surrounding tiles qualify. Null means that the tries ran out or there were no candidates.
Tile* SupportBatailles::DeltaTile(Tile* MaTile, int Delta) {
    if (!MaTile) return nullptr;
    const TileList around = GridManager::GetTilesWithinDistance(MaTile, Delta, true, false);
    if (around.empty()) return nullptr;
    const int last = static_cast<int>(around.size()) - 1;
    for (int i = 0; i < kDeltaTries; ++i) {
        Tile* t = around[static_cast<std::size_t>(engine::Random::Range(0, last))].get();
        if (Libre(t) && GridManager::GetDistance(MaTile, t, false) == Delta) return t;
    }
    return nullptr;
}

bool SupportBatailles::TileIncluse(const Tile* Matile, int Horimin, int Horimax, int Vertmin,
                                   int Vertmax) const {
    // A reversed horizontal range holds nothing. A reversed vertical one gives the same answer,
    // because the inner loop then never runs.
    if (!Matile || Horimax < Horimin) return false;
    // Membership is decided by the tile's object name, the same "Tile_XxY" pattern that TileAt
    // relies on. Renaming tiles would break both.
    const std::string& name = Matile->object()->name();
    for (int x = Horimin; x <= Horimax; ++x)
        for (int y = Vertmin; y <= Vertmax; ++y)
            if (name == "Tile_" + std::to_string(x) + "x" + std::to_string(y)) return true;
    return false;
}

// --- presentation ----------------------------------------------------------------------------------------

engine::Animator* SupportBatailles::AnimatorOf(engine::Ref<engine::Animator>& cache,
                                               engine::SceneObject* obj) {
    // The animator is fetched on first use and kept in the caller's reference. Each cache must
    // stay paired with one object, since a filled cache is returned without looking at obj.
    if (!cache && obj) cache = obj->GetComponent<engine::Animator>();
    return cache.get();
}

void SupportBatailles::EcranNoir(bool OnOff) {
    engine::SceneObject* screen = MonEcranNoir.get();
    if (!screen) return;
    // The screen has to be active before its animation can play. When it is turned off, the object
    // is left active here so that the closing animation can still be seen.
    if (OnOff) screen->SetActive(true);
    if (engine::Animator* a = AnimatorOf(EcranAnimator, screen))
        a->Play(OnOff ? "Animation_MonEcranNoir_Apparition" : "Animation_MonEcranNoir_Disparition");
}

void SupportBatailles::BandesCine(bool OnOff) {
    if (engine::Animator* a = AnimatorOf(animator, BandeCine.get()))
        a->Play(OnOff ? "AnimationBandesCine" : "AnimationBandesCineFin");
}

void SupportBatailles::SelectronOn(int NumSelectron, Tile* Matile) {
    // Callers may pass any number: one outside the marker list, or a missing tile, leaves the
    // markers as they are.
    if (NumSelectron < 0 || NumSelectron >= static_cast<int>(Selectron.size()) || !Matile) return;
    engine::SceneObject* marker = Selectron[static_cast<std::size_t>(NumSelectron)].get();
    if (!marker) return;
    // Lifted slightly above the tile so that the marker does not lie in the same plane as its
    // surface.
    marker->transform().SetPosition(Matile->transform().position() + engine::Vector3(0.0f, 0.1f, 0.0f));
    marker->SetActive(true);
}

void SupportBatailles::SelectronOff(int NumSelectron) {
    if (NumSelectron < 0 || NumSelectron >= static_cast<int>(Selectron.size())) return;
    SetActive(Selectron[static_cast<std::size_t>(NumSelectron)], false);
}

void SupportBatailles::EteindreTile(Tile* MaTile) {
    if (!MaTile) return;
    // Damage equals health plus armour, so armour is covered too: 10 health and 3 armour make 13.
    // The occupant is dealt with before the tile is closed and hidden.
    if (Unit* u = MaTile->unit.get()) u->ApplyDamage(u->HP + u->Armure, false);
    MaTile->walkable = false;
    MaTile->object()->SetActive(false);
}

// Reopens a tile shut by EteindreTile and clears its obstacle. A unit lost when the tile was shut
// does not come back.
void SupportBatailles::allumeTile(Tile* MaTile) {
    if (!MaTile) return;
    MaTile->walkable = true;
    MaTile->object()->SetActive(true);
    MaTile->RemoveObstacle();
}

// Only stores the request; StepMusic swaps the clip once the old music is silent. A second call
// during a fade replaces the waiting clip without restarting the fade.
void SupportBatailles::FadeTo(engine::AudioClipPtr MonClip) {
    MaMusique = std::move(MonClip);
    FadeOut = true;
}

void SupportBatailles::MusiqueLoop(bool Loupe) {
    if (engine::AudioSource* src = MonAudioSource.get()) src->loop = Loupe;
}

void SupportBatailles::StepMusic() {
    if (!FadeOut) return;
    engine::AudioSource* src = MonAudioSource.get();
    // With no source the request is dropped, otherwise the fade would stay pending and be tried
    // again on every frame.
    if (!src) {
        FadeOut = false;
        return;
    }
    if (src->volume() > 0.0f) {
        src->SetVolume(src->volume() - kFadeRate * engine::Time::deltaTime());
        return;
    }
    // Cleared before either ending below, so the swap or stop happens once per request.
    FadeOut = false;
    // With the music switched off the fade only silences the source.
    if (SolidPlayerPrefs::GetInt("Musique", 0) != 1) {
        src->Stop();
        return;
    }
    src->clip = MaMusique;
    // The fade has brought the volume down to nothing, so it is restored from the saved setting
    // before playing. If nothing is saved, the music starts at 0.
    src->SetVolume(SolidPlayerPrefs::GetFloat("Volume", 0.0f));
    src->Play();
}

void SupportBatailles::destructionTile(Tile* MaTile) {
    if (onDestructionE.HasSubscribers()) onDestructionE.Raise(MaTile);
}

// --- turn start and time travel --------------------------------------------------------------------------

engine::Routine SupportBatailles::EvenementDebutdeTour(Unit* MonCendor, int MonTourCourant, GateHold hold) {
    engine::Ref<Unit> hero(MonCendor);
    // The advisor is set up on the first turn only; later turns just get the camera move.
    if (MonTourCourant == 1) InitialisePanelAdvisor();
    if (Unit* h = hero.get(); h && MonCameraControl)
        MonCameraControl->MouvementCamera(h->transform().position(), 0.5f);
    // Slightly longer than the 0.5 second camera move, so the camera arrives before it is
    // released.
    co_await engine::WaitSeconds{0.6f};
    // Given back whatever became of the toolbox or the hero.
    CameraControl::CameraOccupe = false;
    hold.Complete(0);
}

// Claims the camera only on the player's turn and with the saved option on. Nothing here gives it
// back; EvenementDebutdeTour and FinStoryTelling are the places that clear the flag.
void SupportBatailles::GestionCamera() {
    if (SolidPlayerPrefs::GetInt("CameraSuiviAI", 0) == 1 && FactionManager::IsPlayerTurn())
        CameraControl::CameraOccupe = true;
}

void SupportBatailles::Voyage(const engine::SceneObject* at) {
    if (!EffetVoyage.empty() && at)
        engine::Instantiate(EffetVoyage.path, nullptr, at->transform().position());
}

// Hands over the scene objects rather than the units, because the routine switches whole objects
// on. Either unit may be null, and its part is then skipped.
void SupportBatailles::ArriveeDuTemps(Unit* Cendor, Unit* Pretresse) {
    StartRoutine(Arrivee(Cendor ? Cendor->object() : nullptr, Pretresse ? Pretresse->object() : nullptr));
}

void SupportBatailles::DepartDuTemps(Unit* Cendor, Unit* Pretresse) {
    StartRoutine(Depart(Cendor ? Cendor->object() : nullptr, Pretresse ? Pretresse->object() : nullptr));
}

engine::Routine SupportBatailles::Arrivee(engine::Ref<engine::SceneObject> cendor,
                                          engine::Ref<engine::SceneObject> pretresse) {
    // With both present, the first object appears after 0.5 seconds, the second effect plays at
    // 1.0 and the second object appears at 1.5.
    if (cendor) {
        Voyage(cendor.get());
        co_await engine::WaitSeconds{0.5f};
        // Tested again because the object may have been destroyed during the wait.
        if (cendor) cendor->SetActive(true);
        co_await engine::WaitSeconds{0.5f};
    }
    if (pretresse) {
        Voyage(pretresse.get());
        co_await engine::WaitSeconds{0.5f};
        if (pretresse) pretresse->SetActive(true);
    }
}

engine::Routine SupportBatailles::Depart(engine::Ref<engine::SceneObject> cendor,
                                         engine::Ref<engine::SceneObject> pretresse) {
    // Capturing by reference holds across the waits because a coroutine's parameters live in its
    // own frame. Each call looks the object up afresh and does nothing if it is gone.
    auto soin = [&pretresse] {
        if (engine::SceneObject* p = pretresse.get())
            if (auto* a = p->GetComponent<engine::Animator>()) a->SetTrigger("Soin");
    };
    // Cendor leaves first, while Pretresse is still there to play the "Soin" gesture for both
    // departures. With both present, they vanish after 0.5 and 2.0 seconds.
    if (cendor) {
        soin();
        Voyage(cendor.get());
        co_await engine::WaitSeconds{0.5f};
        if (cendor) cendor->SetActive(false);
        co_await engine::WaitSeconds{0.5f};
    }
    if (pretresse) {
        if (MonCameraControl) MonCameraControl->MouvementCamera(pretresse->transform().position(), 0.5f);
        co_await engine::WaitSeconds{0.5f};
        // Her position is needed for the effect, so the routine ends if she went away during the
        // camera move.
        if (!pretresse) co_return;
        soin();
        Voyage(pretresse.get());
        co_await engine::WaitSeconds{0.5f};
        if (pretresse) pretresse->SetActive(false);
    }
}

// --- dialogue --------------------------------------------------------------------------------------------

bool SupportBatailles::LigneExiste(int p) const {
    const auto n = static_cast<std::size_t>(p);
    return p >= 0 && n < TextStoryTelling.size() && n < VignettesStoryTelling.size() &&
           n < TileStoryTelling.size() && n < SelectronStoryTelling.size();
}

void SupportBatailles::LancementStoryTelling(int Moment, int pointeurMax) {
    pointeurStoryTellingMax = pointeurMax;
    MomentStoryTelling = Moment;
    CameraControl::CameraOccupe = true;
    // Must come before the first phrase, because the sequence can end inside that very call and
    // FinStoryTelling completes this hold.
    dialogueHold_.Commence();
    PhraseStoryTelling();
}

void SupportBatailles::LancementStoryTelling(int Moment, int pointeurMax, GateHold relais) {
    // Stored before the launch for the same reason: if the sequence ends at once, FinStoryTelling
    // must already find the hold it has to pass on.
    relaisHold_ = std::move(relais);
    LancementStoryTelling(Moment, pointeurMax);
}

void SupportBatailles::PhraseStoryTelling() {
    const int p = pointeurStoryTelling;
    // The maximum itself is still played; the sequence ends once the pointer has moved beyond it.
    if (p > pointeurStoryTellingMax) {
        FinStoryTelling();
        return;
    }
    if (!LigneExiste(p)) {
        // The pointer stays on the missing line, so the end reports it.
        engine::Log::Warning("SupportBatailles: dialogue line " + std::to_string(p) +
                             " is missing from the line lists; the sequence ends there");
        FinStoryTelling();
        return;
    }
    const auto i = static_cast<std::size_t>(p);
    BandesCine(true);
    if (engine::Text* t = ChampsTexte.get()) t->text = Localisation::Ltxt[TextStoryTelling[i]];
    if (engine::Image* v = Vignette.get()) {
        const std::string& portrait = VignettesStoryTelling[i];
        if (!portrait.empty()) v->sprite = portrait;
        // A line without a portrait hides the image, so the previous speaker's face does not stay
        // beside the new text.
        v->object()->SetActive(!portrait.empty());
    }
    StartRoutine(LigneStoryTelling(p));
}

engine::Routine SupportBatailles::LigneStoryTelling(int p) {
    const auto i = static_cast<std::size_t>(p);
    engine::Ref<Tile> tile = TileStoryTelling[i];
    // A line tied to a tile moves the camera and takes 0.5 seconds longer, so its panel opens
    // after 1 second instead of 0.5.
    if (Tile* t = tile.get()) {
        if (MonCameraControl) MonCameraControl->MouvementCamera(t, 1.0f);
        co_await engine::WaitSeconds{0.5f};
    }
    UIUnitInfoTooltip::Hide();
    co_await engine::WaitSeconds{0.5f};
    AudioManager::PlaySound(BipDialogue);
    SetActive(PanelStoryTelling, true);
    if (SelectronStoryTelling[i] && tile) SelectronOn(0, tile.get());
    // In normal play the routine ends here, and the line stays open until FinPhraseStoryTelling is
    // called.
    if (!AIManager::playsEverySide) co_return;
    // The run's log tells the story, and the replay check compares it.
    engine::Log::Info("Dialogue: " + std::to_string(TextStoryTelling[i]));
    // Nobody is there to click the line away: it closes once read.
    co_await engine::WaitSeconds{AIManager::kAutoReadSeconds};
    // The pointer is compared because the line may have been closed during the wait. Without the
    // test, this would close the line after it too early.
    if (pointeurStoryTelling == p) FinPhraseStoryTelling();
}

void SupportBatailles::FinPhraseStoryTelling() {
    SetActive(PanelStoryTelling, false);
    const int p = pointeurStoryTelling;
    // The pointer still names the line being closed, so its marker is switched off before the step
    // to the next one. The existence check guards the list access.
    if (LigneExiste(p) && SelectronStoryTelling[static_cast<std::size_t>(p)]) SelectronOff(0);
    pointeurStoryTelling += 1;
    PhraseStoryTelling();
}

void SupportBatailles::FinStoryTelling() {
    BandesCine(false);
    CameraControl::CameraOccupe = false;
    dialogueHold_.Complete(0);
    // Not ours: the hold of the sequence or turn event that ends with this dialogue, left to us.
    if (relaisHold_.held())
        relaisHold_.Complete(0);
    else
        TurnControl::ActionCompleted(0);
    // Camera and holds have been given back by now, so whatever starts here finds them released.
    // Moment 2 ends the battle for faction 0, which OnGameOver counts as a win, and moment 0
    // starts the game. Other values raise the event with the pointer, which already stands past
    // the last line shown.
    if (MomentStoryTelling == 2)
        GameControl::GameOver(0);
    else if (MomentStoryTelling == 0)
        GameControl::StartGame();
    else if (onFinStoryTellingE.HasSubscribers())
        onFinStoryTellingE.Raise(pointeurStoryTelling);
}

// --- advisor and banner ----------------------------------------------------------------------------------

void SupportBatailles::InitialisePanelAdvisor() {
    // Without hints the panel is left untouched, but the routine that stops its animator still
    // runs.
    if (!TextAdvisor.empty()) {
        SetActive(PanelAdvisorGlobal, true);
        // A step of 0 keeps the current hint and just fills in text, counter and picture.
        ChangeTextAdvisor(0);
        const bool open = SolidPlayerPrefs::GetInt("Advisor", 0) == 1;
        SetActive(PanelAdvisor, open);
        // Set without notifying, so that showing the saved value is not taken for a change made by
        // the player.
        if (engine::Toggle* t = OuvertureAdvisorDemarrage.get()) t->SetIsOnWithoutNotify(open);
    }
    StartRoutine(ArreterAnimateurAdvisor());
}

engine::Routine SupportBatailles::ArreterAnimateurAdvisor() {
    // Leaves the panel's animator one second to play before it is disabled.
    co_await engine::WaitSeconds{1.0f};
    if (engine::SceneObject* panel = PanelAdvisorGlobal.get())
        if (auto* a = panel->GetComponent<engine::Animator>()) a->SetEnabled(false);
    // Played by the computer, the open tip is closed once read.
    if (AIManager::playsEverySide && PanelAdvisor && PanelAdvisor->activeSelf()) {
        co_await engine::WaitSeconds{AIManager::kAutoReadSeconds};
        MasquePanelAdvisor();
    }
}

void SupportBatailles::ChangeTextAdvisor(int changement) {
    const int count = static_cast<int>(TextAdvisor.size());
    // No hints: nothing to page through.
    if (count == 0) return;
    // Stepping past either end wraps round: with 5 hints, +1 from index 4 gives 5 and lands on 0,
    // and -1 from 0 lands on 4. Larger steps past an end also land on the first or last hint and
    // do not count on from there.
    pointeurTextAdvisor += changement;
    if (pointeurTextAdvisor < 0) pointeurTextAdvisor = count - 1;
    if (pointeurTextAdvisor >= count) pointeurTextAdvisor = 0;
    const auto i = static_cast<std::size_t>(pointeurTextAdvisor);
    if (engine::Text* t = ChampsTexteAdvisor.get()) t->text = Localisation::Ltxt[TextAdvisor[i]];
    // The index starts at 0 but the player reads from 1, so the last of five hints shows as "5/5".
    if (engine::Text* c = ChampsTexteCompteurAdvisor.get())
        c->text = std::to_string(pointeurTextAdvisor + 1) + "/" + std::to_string(count);
    if (engine::Image* img = ImageAdvisor.get()) {
        // The picture list may be shorter than the hint list or hold empty entries; the image is
        // hidden for such hints.
        const bool shown = i < SpritesAdvisor.size() && !SpritesAdvisor[i].empty();
        if (shown) img->sprite = SpritesAdvisor[i];
        img->object()->SetActive(shown);
    }
}

void SupportBatailles::SwitchAdvisorPref() {
    engine::Toggle* t = OuvertureAdvisorDemarrage.get();
    if (!t) return;
    SolidPlayerPrefs::SetInt("Advisor", t->isOn() ? 1 : 0);
    // Written out at once, so the choice does not depend on a later save.
    SolidPlayerPrefs::Save();
}

void SupportBatailles::AffichePanelAdvisor() {
    if (engine::Toggle* t = OuvertureAdvisorDemarrage.get())
        t->SetIsOnWithoutNotify(SolidPlayerPrefs::GetInt("Advisor", 0) == 1);
    SetActive(PanelAdvisor, true);
}

void SupportBatailles::MasquePanelAdvisor() {
    SetActive(PanelAdvisor, false);
}

void SupportBatailles::LancementPanelAdvisor() {
    if (TextAdvisor.empty()) return;
    AffichePanelAdvisor();
    if (engine::Text* t = ChampsTexteAdvisor.get()) t->text = Localisation::Ltxt[TextAdvisor.front()];
}

void SupportBatailles::NouveauTextedePhase(const std::string& MonTexte, float MonDelay) {
    engine::Text* banner = MaPhase.get();
    if (!banner) return;
    // Hidden while the text changes, so the new wording is not seen before the delay is over.
    banner->object()->SetActive(false);
    banner->text = MonTexte;
    StartRoutine(AfficherPhase(MonDelay));
}

engine::Routine SupportBatailles::AfficherPhase(float delay) {
    co_await engine::WaitSeconds{delay};
    SetObjectActive(MaPhase, true);
}

// --- rule hooks ------------------------------------------------------------------------------------------

void SupportBatailles::AppliquerComp(Unit& unit, std::size_t index) {
    // Each unit gets its own clone, so changes to one unit's effect do not reach the shared list.
    // An index beyond the list applies nothing.
    if (index < MesComp.size()) unit.ApplyEffect(MesComp[index].Clone(false));
}

void SupportBatailles::OnDebutDuTour() {
    // A copy: ending the turn below changes whose list this is.
    const std::vector<engine::Ref<Unit>> units =
        FactionManager::GetAllUnitsOfFaction(FactionManager::GetSelectedFactionID());
    if (!FactionManager::IsPlayerTurn()) {
        // On other sides' turns the regeneration text shows for each unit that has the ability,
        // even at full health. The player's units show it only when they are hurt, and after 2.5
        // seconds instead of 0.5.
        for (const auto& u : units)
            if (u && u->HPPerTurn > 0) StartRoutine(AffichageRegenFX(u, 0.5f));
    } else {
        bool anyFree = false;
        for (const auto& u : units) {
            if (!u) continue;
            if (u->HPPerTurn > 0 && u->HP < u->GetFullHP()) StartRoutine(AffichageRegenFX(u, 2.5f));
            if (u->stunned <= 0) anyFree = true;
        }
        // A turn in which every unit is stunned offers nothing to do, so it is ended for the
        // player. The same happens when the faction has no units left, as anyFree then stays
        // false.
        if (!anyFree) GameControl::EndTurn();
    }
    OnFinMVT_DGCritique();
    if (engine::SceneObject* counter = MonCompteur.get()) {
        const auto* c = counter->GetComponent<UICompteurTour>();
        // On the last permitted turn of a limited battle the counter's animator is switched on;
        // with a limit of 12 that is turn 12.
        if (c && c->LimiteTours && c->TourMax == c->TourCourant)
            if (auto* a = counter->GetComponent<engine::Animator>()) a->SetEnabled(true);
    }
}

// Shows the amount only; health is not changed here.
engine::Routine SupportBatailles::AffichageRegenFX(engine::Ref<Unit> unit, float delay) {
    co_await engine::WaitSeconds{delay};
    if (Unit* u = unit.get(); u && !u->IsDestroyed())
        TextOverlay(u->GetTargetT().position(), "+" + engine::NumberFormat::FormatShortest(u->HPPerTurn),
                    engine::Color(0, 1, 0, 1));
}

void SupportBatailles::onUnitFinDeMVT(Unit* unit) {
    // The movement hooks below use the unit without testing it, so null has to be stopped here.
    if (!unit) return;
    OnFinMVT_FeuApaisant(unit);
    OnFinMVT_Sommeil(unit);
    OnFinMVT_Charge(unit);
    OnFinMVT_PetitMonstre(unit);
    // Comes last and goes over the whole board, because a move can alter the formations both at
    // the tile left and at the one reached.
    OnFinMVT_DGCritique();
}

// Arriving by teleport sets off the same rules as walking there.
void SupportBatailles::onUnitFinDeTELEPORTATION(Unit* unit) {
    onUnitFinDeMVT(unit);
}

void SupportBatailles::OnFinMVT_FeuApaisant(Unit* unit) {
    if (!unit->FeuApaisant || !unit->tile) return;
    int healed = 0;
    for (const auto& n : unit->tile->GetNeighbourList(false)) {
        Unit* other = n ? n->unit.get() : nullptr;
        if (!other || other == unit || other->factionID != unit->factionID) continue;
        // Unhurt allies are passed over, so they count neither as healed nor towards the
        // achievement.
        if (other->HP >= other->GetFullHP()) continue;
        StartRoutine(SoinFeuApaisant(other));
        ++healed;
    }
    // Counts the heals started by this one move, so at least five hurt allies must stand around
    // the unit at once.
    if (healed >= 5) Norvane_GameServices::Unlock_Simple_Achievement(26);
}

engine::Routine SupportBatailles::SoinFeuApaisant(engine::Ref<Unit> unit) {
    co_await engine::WaitSeconds{0.5f};
    Unit* u = unit.get();
    // The heal comes half a second after the move, and the ally may have been destroyed in
    // between.
    if (!u || u->IsDestroyed()) co_return;
    AudioManager::PlaySound(SonFeuPapaisant);
    u->RestoreHP_FEU(1);
    TextOverlay(u->transform().position(), Localisation::Ltxt[TextSlots::kSoothingFire]);
}

// A unit that stops beside sleeping allies wakes each of them; sleepers of other factions are left
// alone.
void SupportBatailles::OnFinMVT_Sommeil(Unit* unit) {
    if (!unit->tile) return;
    for (const auto& n : unit->tile->GetNeighbourList(false)) {
        Unit* other = n ? n->unit.get() : nullptr;
        if (other && other != unit && other->factionID == unit->factionID && other->sommeil)
            ReveilSommeil(other);
    }
}

void SupportBatailles::OnFinMVT_Charge(Unit* unit) {
    if (!unit->monture || !unit->charge) return;
    // Cleared before the effect is applied, so one charge gives its bonus once and the next move
    // finds nothing to spend.
    unit->charge = false;
    AppliquerComp(*unit, 1);
    StartRoutine(FinCharge(unit->ChargeParticles));
}

engine::Routine SupportBatailles::FinCharge(engine::Ref<engine::SceneObject> particles) {
    // The particles already out fade on their own before the object goes.
    if (engine::SceneObject* p = particles.get())
        if (auto* ps = p->GetComponent<engine::ParticleSystem>()) ps->Stop();
    co_await engine::WaitSeconds{1.0f};
    if (engine::SceneObject* p = particles.get()) engine::Destroy(p);
}

// The small monster changes when it ends a move with a unit of another faction within one tile.
void SupportBatailles::OnFinMVT_PetitMonstre(Unit* unit) {
    if (unit->prefabID != TemplateIds::kSmallMonster || !unit->tile) return;
    for (const auto& t : GridManager::GetTilesWithinDistance(unit->tile.get(), 1, false, false)) {
        Unit* other = t ? t->unit.get() : nullptr;
        if (!other || other->factionID == unit->factionID) continue;
        // Taken before the routine starts, so there is no gap in which the battle could go on
        // without waiting for the change.
        GateHold hold = GateHold::Take();
        // The selected unit may be the one about to be replaced, so the selection is dropped
        // before it disappears.
        GameControl::ClearSelectedUnit();
        if (UnitAnimation* a = unit->unitAnim.get()) a->AnimationSpecial("Transforme");
        if (!FXTransforme.empty())
            engine::Instantiate(FXTransforme.path, nullptr, unit->transform().position());
        StartRoutine(Transformation(unit, std::move(hold)));
        // One enemy is enough. Going on would start a second transformation for the next enemy
        // found.
        return;
    }
}

engine::Routine SupportBatailles::Transformation(engine::Ref<Unit> petit, GateHold hold) {
    co_await engine::WaitSeconds{1.0f};
    engine::Ref<Unit> gros;
    // If the small monster is gone or has no tile, nothing is spawned, but the routine runs on so
    // that the hold is still completed.
    if (Unit* p = petit.get(); p && p->tile)
        gros = SpawnUnite(MonGrosMonstre, p->tile.get(), p->factionID, 180.0f);
    co_await engine::WaitSeconds{0.5f};
    // The big monster already stands on the tile, so the small one leaves it occupied.
    if (Unit* p = petit.get()) p->DestructionUnite();
    co_await engine::WaitSeconds{2.0f};
    // Selection passes to the new monster only for a side the computer does not play, 3.5 seconds
    // after the change began.
    if (Unit* g = gros.get(); g && !g->isAIUnit) GameControl::SelectUnit(g);
    hold.Complete(0);
}

// Rebuilds the formation marks of all units in two passes, so callers need not know which units
// were affected. The first pass strips old marks and their critical bonus, and the second grants
// new ones from the current positions.
void SupportBatailles::OnFinMVT_DGCritique() {
    const std::vector<engine::Ref<Unit>> units = FactionManager::GetAllUnit();
    for (const auto& ref : units) {
        Unit* u = ref.get();
        if (!u) continue;
        for (std::size_t i = 0; i < u->effectList.size(); ++i) {
            const int id = u->effectList[i].prefabID;
            if (id == kTwoAllies || id == kThreeAllies) {
                u->RemoveEffect(id, true);
                u->critique = 0;
            }
        }
    }
    for (const auto& ref : units) {
        Unit* u = ref.get();
        if (!u) continue;
        const int allies = AdjacentAllies(*u);
        // One ally beside the unit is not a formation. Two give the first mark and critique 1;
        // three or more give the second mark and critique 2, so a unit with five allies gets no
        // more than one with three.
        if (allies < 2) continue;
        AppliquerComp(*u, allies == 2 ? kTwoAllies : kThreeAllies);
        u->critique = allies == 2 ? 1 : 2;
    }
}

void SupportBatailles::OnFinDuTour() {
    // These three totals cover a single turn, so they start again from zero whichever side's turn
    // has ended.
    AchievementVictimesFoudre = 0;
    AchievementVictimesMachines = 0;
    AchievementNBR_PV = 0;
    const std::vector<engine::Ref<Unit>> units =
        FactionManager::GetAllUnitsOfFaction(FactionManager::GetSelectedFactionID());
    for (const auto& ref : units) {
        Unit* u = ref.get();
        if (!u || !u->SerrezCoudes || !u->tile) continue;
        int beside = 0;
        for (const auto& n : u->tile->GetNeighbourList(false)) {
            const Unit* other = n ? n->unit.get() : nullptr;
            // The test is whether the neighbour is played by the computer, not whether it shares
            // the unit's faction.
            if (other && other != u && !other->isAIUnit) ++beside;
        }
        // Two such neighbours are needed to earn the effect and set the counter to 1. It is not
        // added up, so more neighbours bring nothing extra.
        if (beside < 2) continue;
        AppliquerComp(*u, 2);
        u->counterRemain = 1;
    }
}

void SupportBatailles::onUnitDestroyed(Unit* unit) {
    if (!unit) return;
    if (unit->factionID == 1 && engine::SceneManager::ActiveSceneName() != "Tutorial")
        Norvane_GameServices::Unlock_Simple_Achievement(15);
    // The sleep effect is a separate object and is destroyed along with its sleeper.
    if (unit->sommeil)
        if (engine::SceneObject* fx = unit->sommeilEffet.get()) engine::Destroy(fx);
    if (unit->factionID != 0) {
        unitesTuees += 1;
        Norvane_GameServices::Update_Achievement_NbrEnnemisTues(1);
        if (TemplateIds::In(TemplateIds::kTrolls, unit->prefabID))
            Norvane_GameServices::Update_Achievement_NbrTrollsTues(1);
    } else {
        unitesPerdues += 1;
    }
    // The neighbours have lost an ally, so their marks may drop: a unit with three allies beside
    // it falls back to the two-allies mark.
    OnFinMVT_DGCritique();
}

void SupportBatailles::onGobDestroyed(Tile* MaTile) {
    if (!MaTile) return;
    // The position is copied and the hold taken now, so the explosion depends on neither the tile
    // nor the unit during its one second wait.
    StartRoutine(ExplosionGob(MaTile->GetPos(), GateHold::Take()));
}

engine::Routine SupportBatailles::ExplosionGob(engine::Vector3 pos, GateHold hold) {
    if (GobExploSon) AudioManager::PlaySound(GobExploSon);
    co_await engine::WaitSeconds{1.0f};
    if (!GobExploEffet.empty()) engine::Instantiate(GobExploEffet.path, nullptr, pos);
    hold.Complete(0.5f);
}

void SupportBatailles::OnGameOver(int factionID) {
    if (factionID == 0) {
        if (NoSommeil && engine::SceneManager::ActiveSceneName() == "Campagne1_Bataille_2")
            Norvane_GameServices::Unlock_Simple_Achievement(36);
        Norvane_GameServices::Update_Achievement_NbrBatailles(1);
    }
    // Done whoever won, so the hints do not stay over the end of the battle.
    SetActive(PanelAdvisorGlobal, false);
}

void SupportBatailles::MortPersonnage(Unit* MaUnit) {
    // The healing heroes also serve as computer healers: only the player's side loses by a death.
    if (!MaUnit || MaUnit->factionID != 0 || defeatStarted_) return;
    // A hero is recognised by the localised name or by template, so either match is enough.
    const bool hero = MaUnit->unitName == Localisation::Ltxt[TextSlots::kHeroName] ||
                      TemplateIds::In(TemplateIds::kHeroes, MaUnit->prefabID);
    if (!hero) return;
    // Set before the wait in Defaite, so a second hero falling within those three seconds does not
    // start another defeat.
    defeatStarted_ = true;
    StartRoutine(Defaite(GateHold::Take()));
}

engine::Routine SupportBatailles::Defaite(GateHold hold) {
    co_await engine::WaitSeconds{3.0f};
    // A victory declared meanwhile stands.
    GameControl::GameOver(1);
    // The gate stays held: the battle is over. The toolbox gives it back when it goes.
    defeatHold_ = std::move(hold);
}

void SupportBatailles::MortElementaire(Unit* MaUnit) {
    if (!MaUnit || MaUnit->prefabID != TemplateIds::kElemental) return;
    Unit* summoner = nullptr;
    // There is no early exit, so with several summoners in the faction the last one in the list is
    // used.
    for (const auto& u : FactionManager::GetAllUnitsOfFaction(MaUnit->factionID))
        if (u && u->prefabID == TemplateIds::kElementalSummoner) summoner = u.get();
    if (!summoner) return;
    // Resetting the use count lets the summoner call the elemental again after its death.
    for (UnitAbility& ab : summoner->abilityList)
        if (ab.prefabID == TemplateIds::kElementalSummoningAbility) ab.useCount = 0;
}

void SupportBatailles::ReveilSommeil(Unit* MaUnit) {
    if (!MaUnit) return;
    // Cleared first: onUnitDestroyed and OnFinMVT_Sommeil both go by this flag, so the unit is no
    // longer treated as asleep by either.
    MaUnit->sommeil = false;
    // Only the sleep effect: the two-allies mark shares its number.
    const std::string& sleep = Localisation::Ltxt[TextSlots::kSleep];
    auto& effects = MaUnit->effectList;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (effects[i].prefabID != TemplateIds::kSleepEffect || effects[i].name != sleep) continue;
        effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
        // Raised after the erase, so listeners see the list without the sleep effect.
        if (Unit::OnUnitProcessEffectsE.HasSubscribers()) Unit::OnUnitProcessEffectsE.Raise(MaUnit);
        break;
    }
    // OnDebutDuTour counts a unit as free once this is 0, so a woken unit keeps the player's turn
    // from being ended.
    MaUnit->stunned = 0;
    if (engine::SceneObject* fx = MaUnit->sommeilEffet.get()) engine::Destroy(fx);
    MaUnit->sommeilEffet.reset();
    if (!ParticulesReveil.empty())
        engine::Instantiate(ParticulesReveil.path, nullptr, MaUnit->transform().position());
    if (UnitAnimation* a = MaUnit->unitAnim.get()) a->AnimationSpecial("Victory");
    if (onUnitReveilleeE.HasSubscribers()) onUnitReveilleeE.Raise(MaUnit);
}

void SupportBatailles::NbrHPsoins(float Nbr) {
    // Adds up within the turn, since OnFinDuTour clears it: heals of 10, 10 and 5 reach the 25
    // that unlocks the achievement.
    AchievementNBR_PV += Nbr;
    if (AchievementNBR_PV >= 25) Norvane_GameServices::Unlock_Simple_Achievement(23);
}

void SupportBatailles::NbrCumulSoins(float Nbr) {
    // Heals arrive as fractions but the lifetime count takes whole points, so each amount is
    // rounded on its own.
    Norvane_GameServices::Update_Achievement_NbrSoins(engine::Mathf::RoundToInt(Nbr));
}

void SupportBatailles::NbrTUESmachines(int Nbr) {
    // Kills from several calls add up until the turn ends, so three machine kills need not come
    // from one shot.
    AchievementVictimesMachines += Nbr;
    if (AchievementVictimesMachines >= 3) Norvane_GameServices::Unlock_Simple_Achievement(29);
}

void SupportBatailles::CumulTUESmachines(int Nbr) {
    Norvane_GameServices::Update_Achievement_NbrTuesMachine(Nbr);
}

void SupportBatailles::NbrVictimesFoudre(int Nbr) {
    // Victims add up across the strikes of one turn: 3 and then 2 reach the 5 needed.
    AchievementVictimesFoudre += Nbr;
    if (AchievementVictimesFoudre >= 5) Norvane_GameServices::Unlock_Simple_Achievement(22);
}

}  // namespace norvane
