/*
 * Plays one daily-challenge battle from the stored record. Awake and Start build the battlefield
 * while the random generator is seeded with the record's "id", then reseed it from the clock so
 * the fight itself varies. During play, kills and collected emeralds go through
 * Add_Dailyrun_Points into two running totals, while the objective checks and the turn counter end
 * the battle through onFIN, where termine_ lets the first outcome stand. A victory leads on to
 * ResultatsTextes, which turns the totals into the score, the crown and the season total kept in
 * the preferences.
 */
#include "modes/daily/Dailyrun_script.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/daily/DailyRecordFields.h"
#include "modes/daily/Dailyrun_GameOver.h"
#include "platform/Analytics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/RenderSettings.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "scripted/SupportBatailles.h"
#include "services/Norvane_SaisonLeaderboard.h"
#include "text/Placeholders.h"
#include "text/TextSlots.h"
#include "ui/panels/UICompteurTour.h"
#include "units/AbilityManagerUnit.h"
#include "units/AudioManager.h"
#include "units/Machines_De_Guerre.h"
#include "units/TemplateIds.h"
#include "units/TextOverlay.h"
#include "units/Unit.h"

namespace norvane {

namespace {

// These values come from the record's "objectif" and also offset into the texts at
// kDailyObjectives, so their order must match those texts.
constexpr int kObjectifTenir = 0;
constexpr int kObjectifDrapeau = 1;
constexpr int kObjectifExterminer = 2;
constexpr int kObjectifIngenieurEnnemi = 3;
constexpr int kObjectifIngenieur = 4;
// The respawn rule of "regle_sp".
constexpr int kRegleRetour = 3;
// The deployment area leaves one list position free on each side of its centre.
constexpr int kEcartZone = 2;
constexpr int kEssaisEmeraude = 10;
constexpr const char* kNomEmeraude = "Tiles_Points";

void Reseme() {
    engine::Random::InitState(engine::Time::TickCount());
}

void Resume(int id) {
    // Seeding with the challenge's id makes the draws that follow repeat whenever that challenge
    // is loaded. Pair it with Reseme once the layout is drawn, or the fight would repeat as well.
    engine::Random::InitState(id);
}

// 64-bit FNV-1a.
struct Fnv {
    std::uint64_t h = 14695981039346656037ull;
    void Octet(std::uint8_t b) {
        h ^= b;
        h *= 1099511628211ull;
    }
    void Entier(std::int64_t v) {
        for (int i = 0; i < 8; ++i) Octet(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
    }
    void Texte(const std::string& s) {
        Entier(static_cast<std::int64_t>(s.size()));
        for (const char c : s) Octet(static_cast<std::uint8_t>(c));
    }
    void TileNom(const Tile* t) { Texte(t ? t->object()->name() : std::string()); }
};

void Remplit(engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

void Allume(engine::Ref<engine::Text>& text, bool on) {
    if (engine::Text* t = text.get()) t->object()->SetActive(on);
}

bool Contient(const TileList& list, const Tile* t) {
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == t; });
}

}  // namespace

// The generator has no support object yet; Awake replaces it with one built for the record's lane
// count before calling Generate.
Dailyrun_script::Dailyrun_script() : generator_(nullptr, BattlefieldSettings::Daily(0)) {}

std::string Dailyrun_script::Joueur() const {
    return SolidPlayerPrefs::GetString("PlayerUniqueID", "");
}

// Clamps a stored field to its row in kDailyRecordTable, so a stale preference cannot push the
// battle outside the table: with a row of 0 to 10, a stored 25 gives 10. A key without a row is
// kept as stored, and a missing preference reads as 0 before clamping.
int Dailyrun_script::Champ(const std::string& key) {
    const int v = SolidPlayerPrefs::GetInt(key, 0);
    std::int64_t lo = kAnyIntMin, hi = kAnyIntMax;
    for (const DailyRecordField& f : kDailyRecordTable)
        if (f.name == key) lo = f.min, hi = f.max;
    const int c = static_cast<int>(std::clamp<std::int64_t>(v, lo, hi));
    if (c != v && avertis_.insert(key).second)
        engine::Log::Warning("Daily record: \"" + key + "\" " + std::to_string(v) + " is out of range; " +
                             std::to_string(c) + " is used");
    return c;
}

void Dailyrun_script::Awake() {
    Campagne1_Bataille_vierge_script::Awake();
    SolidPlayerPrefs::SetInt("NumeroDerniereBatailleJouee", NumeroBataille);
    if (const GridManager* grid = GridManager::GetInstance(); grid && grid->width < kLargeurMin)
        engine::Log::Warning("Scene '" + engine::SceneManager::ActiveSceneName() + "' is " +
                             std::to_string(grid->width) + " tiles wide; the lanes need at least " +
                             std::to_string(kLargeurMin));
    objectif_ = Champ("objectif");
    // Must come before the generation with no draw in between: an extra one would shift those that
    // follow and change the layout for the same id.
    Resume(SolidPlayerPrefs::GetInt("id", 0));
    generator_ = BattlefieldGenerator(support.get(), BattlefieldSettings::Daily(Champ("nbr_travees")));
    Nbr_GrosObs_Max = Champ("nbr_obs_max");
    Nbr_GrosObs_Min = Champ("nbr_obs_min");
    Nbr_PetitObs = Champ("nbr_obs_petit");
    const std::vector<NatureFamily> family = {{Obstacles, Nbr_GrosObs_Min, Nbr_GrosObs_Max, Nbr_PetitObs}};
    generator_.Generate(travees, family, nullptr);
    XminObs = generator_.XminObs;
    XmaxObs = generator_.XmaxObs;
    YminObs = generator_.YminObs;
    YmaxObs = generator_.YmaxObs;
    Reseme();
}

void Dailyrun_script::AjouteTravees() {
    generator_.AjouteTravees(travees);
}

void Dailyrun_script::DefinitionObstacles(const std::vector<engine::TemplateRef>& family, int minObs, int maxObs,
                                          int NbrMaxAlts) {
    generator_.DefinitionObstacles(family, minObs, maxObs, NbrMaxAlts);
}

void Dailyrun_script::SupprimeTravees() {
    generator_.SupprimeTravees(travees);
}

engine::SceneObject* Dailyrun_script::SpawnObstacle(const engine::TemplateRef& Obstacle, Tile* Matile, bool resize) {
    return generator_.SpawnObstacle(Obstacle, Matile, resize);
}

void Dailyrun_script::OnEnable() {
    Campagne1_Bataille_vierge_script::OnEnable();
    // The events are static, so a handler added here and not removed in OnDisable would stay
    // registered beyond this battle.
    Unit::onUnitTileMVTE.Add(this, &Dailyrun_script::onUnitTileMVT);
    AbilityManagerUnit::OnSpawnNewUnitE.Add(this, &Dailyrun_script::OnSpawnNewUnit);
    UICompteurTour::onFINuiccE.Add(this, &Dailyrun_script::onFIN);
}

void Dailyrun_script::OnDisable() {
    Campagne1_Bataille_vierge_script::OnDisable();
    Unit::onUnitTileMVTE.Remove(this, &Dailyrun_script::onUnitTileMVT);
    AbilityManagerUnit::OnSpawnNewUnitE.Remove(this, &Dailyrun_script::OnSpawnNewUnit);
    UICompteurTour::onFINuiccE.Remove(this, &Dailyrun_script::onFIN);
}

void Dailyrun_script::Start() {
    const int gagnee = Champ("duree_bataille_gagnee");
    const int perdue = Champ("duree_bataille_perdue");
    if (UICompteurTour* compteur = MonUICompteurTour.get()) {
        // A limit that ends in victory takes precedence over one that ends in defeat:
        // "duree_bataille_gagnee" 8 with "duree_bataille_perdue" 12 gives TourMax 8 and winner 0,
        // the player. With both at 0 the counter's turn settings stay as they are.
        if (gagnee > 0 || perdue > 0) {
            compteur->LimiteTours = true;
            compteur->TourMax = gagnee > 0 ? gagnee : perdue;
            compteur->VainqueurTourMax = gagnee > 0 ? 0 : 1;
        }
        // The grade's extra time lengthens a limit that exists, 60 + 15 = 75 for example; with
        // "duree_tour" at 0 the bonus creates none.
        if (const int duree = Champ("duree_tour"); duree > 0) {
            compteur->LimiteTemps = true;
            compteur->Temps = duree + SolidPlayerPrefs::GetInt("Dailyrun_grade_bonusDuree", 0);
        }
    }

    const bool nuit = SolidPlayerPrefs::GetInt("brouillard_de_guerre", 0) == 1;
    if (engine::SceneObject* o = Icon_Jour.get()) o->SetActive(!nuit);
    if (engine::SceneObject* o = Icon_Nuit.get()) o->SetActive(nuit);
    GameControl::Brouillard(nuit);
    engine::RenderSettings::fog = nuit;

    const int id = SolidPlayerPrefs::GetInt("id", 0);
    // The seed is set again because Awake ended on a clock seed; from here to Reseme the draws
    // belong to the challenge and their order matters.
    Resume(id);
    if (engine::SceneObject* o = meteo.get()) o->SetActive(false);
    // The stored number is one above the machine type, leaving 0 for no machine: 1 selects type 0.
    const int machine = SolidPlayerPrefs::GetInt("Dailyrun_grade_machine", 0);
    if (machine > 0)
        if (Machines_De_Guerre* m = MaMachines_De_Guerre.get()) m->ChangeType(machine - 1);
    // ZoneDeploiement works on TilesDeployAI, from which PlaceEmeraudes then picks the flag's
    // tile, so the two calls stay in this order.
    ZoneDeploiement();
    PlaceEmeraudes();

    digest_ = CalculeDigest();
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, digest_);
    engine::Log::Info("Battlefield " + engine::SceneManager::ActiveSceneName() + " id " + std::to_string(id) +
                      " obstacles " + std::to_string(generator_.Obstacles().size()) + " digest " + hex);
    Reseme();
}

void Dailyrun_script::ZoneDeploiement() {
    zone_ = generator_.ZoneDeploiementAI(TilesDeployAI, kEcartZone);
}

void Dailyrun_script::PlaceEmeraudes() {
    const int un = Champ("nbr_bonus_1");
    const int trois = Champ("nbr_bonus_3");
    const int dix = Champ("nbr_bonus_10");
    const int bonus = SolidPlayerPrefs::GetInt("Dailyrun_grade_bonusRubis", 0);
    // Counts points, not objects: 5 ones, 2 threes, 1 ten, a bonus of 2 and the flag objective
    // give 5 + 6 + 10 + 2 + 10 = 33, shown after the slash on the result screen.
    Dailyrun_total_emeraudes_dispo = un + 3 * trois + 10 * dix + bonus + (objectif_ == kObjectifDrapeau ? 10 : 0);

    Tiles_Points_1.clear();
    Tiles_Points_3.clear();
    Tiles_Points_10.clear();
    std::vector<const Tile*> prises;
    auto place = [&](int points, int count) {
        SupportBatailles* s = support.get();
        if (!s) return;
        for (int i = 0; i < count; ++i) {
            // A null or taken tile costs one of the ten tries; when they run out that emerald is
            // skipped, which keeps a crowded field from looping without end.
            for (int essai = 0; essai < kEssaisEmeraude; ++essai) {
                Tile* t = s->ChoisirUneTile(XminObs, XmaxObs, YminObs, YmaxObs);
                if (!t || std::find(prises.begin(), prises.end(), t) != prises.end()) continue;
                prises.push_back(t);
                New_Dailyrun_Points_Object(points, t);
                break;
            }
        }
    };
    // The grade's extra emeralds come only with the record's own 1-point emeralds.
    if (un >= 1) place(1, un + bonus);
    place(3, trois);
    place(10, dix);

    if (objectif_ != kObjectifDrapeau || !support) return;
    const int index = support->ChoisirUneTile_NoRandom(TilesDeployAI);
    if (index < 0) return;
    Tile* t = TilesDeployAI[static_cast<std::size_t>(index)].get();
    Tile_a_prendre = t;
    if (!Object_Drapeau.empty()) engine::Instantiate(Object_Drapeau.path, nullptr, t->GetPos(), engine::Quaternion::identity);
    New_Dailyrun_Points_Object(10, t);
}

// Order is part of the result: a new field or a reordered loop changes the digest of an unchanged
// battlefield, which then no longer compares with digests logged before.
std::uint64_t Dailyrun_script::CalculeDigest() const {
    Fnv f;
    for (const int x : travees) f.Entier(x);
    for (const PlacedObstacle& o : generator_.Obstacles()) {
        f.Texte(o.name);
        f.TileNom(o.tile);
        f.Entier(o.yaw);
        f.Entier(o.scale);
    }
    for (const PlacedDecoration& d : generator_.Decorations()) {
        f.Entier(d.plusX);
        f.Entier(d.plusZ);
        f.Entier(d.yaw);
    }
    if (GridManager* grid = GridManager::GetInstance())
        for (const auto& t : grid->GetGrid().tileList) {
            if (!t) continue;
            f.Entier(t->walkable);
            f.Entier(t->HasObstacle());
        }
    for (const Tile* t : zone_) f.TileNom(t);
    for (const auto* list : {&Tiles_Points_1, &Tiles_Points_3, &Tiles_Points_10}) {
        const int value = list == &Tiles_Points_1 ? 1 : list == &Tiles_Points_3 ? 3 : 10;
        for (const auto& t : *list) {
            f.Entier(value);
            f.TileNom(t.get());
        }
    }
    f.TileNom(Tile_a_prendre.get());
    return f.h;
}

void Dailyrun_script::New_Dailyrun_Points_Object(int points, Tile* MaTile) {
    if (!MaTile) return;
    TileList* list = points == 1 ? &Tiles_Points_1 : points == 3 ? &Tiles_Points_3 : points == 10 ? &Tiles_Points_10 : nullptr;
    if (!list) return;
    // Listed before the look is checked: the list is what pays the points, so an emerald without a
    // template can still be collected.
    list->emplace_back(MaTile);
    const engine::TemplateRef& look = points == 1 ? Object_Points_1 : points == 3 ? Object_Points_3 : Object_Points_10;
    if (look.empty()) return;
    // Parented to the tile and given a fixed name because Add_Dailyrun_Points finds the object to
    // remove by that name among the tile's children.
    if (engine::SceneObject* o =
            engine::Instantiate(look.path, &MaTile->transform(), MaTile->GetPos(), engine::Quaternion::identity))
        o->SetName(kNomEmeraude);
}

// TypePrestige 1 feeds the kill total, which ResultatsTextes caps; other values feed the emerald
// total, which it does not cap. With an amount of 0 and no tile, as in OnGameStart, the call just
// redraws the score.
void Dailyrun_script::Add_Dailyrun_Points(int montant, int TypePrestige, Tile* Matile) {
    (TypePrestige == 1 ? Dailyrun_Point_Kills : Dailyrun_Point_Emeraudes) += montant;
    if (engine::Text* t = Text_Dailyrun_Point.get()) {
        t->text = std::to_string(Dailyrun_Point_Kills + Dailyrun_Point_Emeraudes);
        // Restarts the score's appearance.
        if (engine::Transform* parent = t->transform().parent()) {
            parent->object().SetActive(false);
            parent->object().SetActive(true);
        }
    }
    if (!Matile) return;
    TextOverlay(Matile->GetPos(), "+" + std::to_string(montant) + " " + Localisation::Ltxt[TextSlots::kPrestige],
                engine::Color::green);
    std::vector<engine::SceneObject*> looks;
    for (engine::Transform* c : Matile->transform().children())
        if (c && c->object().name() == kNomEmeraude) looks.push_back(&c->object());
    for (engine::SceneObject* o : looks) engine::Destroy(o);
}

void Dailyrun_script::LancementDeLaBataille() {
    CameraControl::CameraOccupe = true;
    Campagne1_Bataille_vierge_script::LancementDeLaBataille();
}

void Dailyrun_script::OnGameStart() {
    Add_Dailyrun_Points(0, 1, nullptr);
    Unite_a_defendre = nullptr;
    Unite_a_tuer = nullptr;
    if (objectif_ == kObjectifIngenieur) {
        const auto& joueur = FactionManager::GetAllUnitsOfFaction(0);
        // The loop has no break, so with several engineers the last in the list is the one to
        // defend; without one, the player's first unit takes the role.
        for (const auto& u : joueur)
            if (u && u->prefabID == TemplateIds::kEngineer) Unite_a_defendre = u;
        if (!Unite_a_defendre && !joueur.empty()) Unite_a_defendre = joueur.front();
    }
    if (objectif_ == kObjectifIngenieurEnnemi) {
        // The shop puts the computer's mandatory unit first.
        const auto& ennemi = FactionManager::GetAllUnitsOfFaction(1);
        if (!ennemi.empty()) Unite_a_tuer = ennemi.front();
    }

    const std::string p = Joueur();
    SolidPlayerPrefs::SetInt("Dailyrun_lastID" + p, SolidPlayerPrefs::GetInt("id", 0));
    // Read once at the start: ResultatsTextes grants the crown against this copy, before it sets
    // the stored flag to 1.
    couronne_recupuree = SolidPlayerPrefs::GetInt(
        "Dailyrun_couronne_recupuree" + p + "_" + std::to_string(SolidPlayerPrefs::GetInt("numero_bataille", 0)), 0);

    if (engine::Text* annonce = Text_Annonce.get()) {
        annonce->text = Localisation::Ltxt[TextSlots::kObjective] + ":\n" +
                        Localisation::Ltxt[TextSlots::kDailyObjectives + objectif_];
        if (!annonce->text.empty()) {
            if (engine::SceneObject* f = Fenetre_Annonce.get()) f->SetActive(true);
            Invoke(&Dailyrun_script::CloseAnnonceObjectif, 3.0);
        }
    }
}

void Dailyrun_script::CloseAnnonceObjectif() {
    if (engine::SceneObject* f = Fenetre_Annonce.get()) f->SetActive(false);
}

void Dailyrun_script::OnDebutDuTour() {
    const int avant = TourCourant;
    Campagne1_Bataille_vierge_script::OnDebutDuTour();
    // Comparing with avant ties the reinforcements to the change of turn, so a repeated call
    // within TourRenforts does not bring them twice.
    if (TourCourant != avant && TourCourant == TourRenforts && !termine_) StartRoutine(EvenementRenforts());
}

Unit* Dailyrun_script::HerosDuTour() const {
    const auto& units = FactionManager::GetAllUnitsOfFaction(0);
    return units.empty() ? nullptr : units.front().get();
}

engine::Routine Dailyrun_script::EvenementPassagedeTour(GateHold hold) {
    co_await engine::WaitSeconds{2.0f};
    // A player without units has no turn to play: the camera and the hold are released first, then
    // the battle ends as a defeat. Otherwise the hold passes on to LancerDebutDeTour.
    if (FactionManager::GetAllUnitsOfFaction(0).empty()) {
        CameraControl::CameraOccupe = false;
        hold.Complete(0);
        onFIN(1);
        co_return;
    }
    LancerDebutDeTour(std::move(hold));
}

engine::Routine Dailyrun_script::EvenementRenforts() {
    for (const engine::TemplateRef& unite : UnitesRenforts) {
        SupportBatailles* s = support.get();
        if (!s || termine_) co_return;
        const int index = s->ChoisirUneTile_NoRandom(TilesRenforts);
        // The tiles are the challenge's; the battle's later draws are not.
        Reseme();
        if (index < 0) continue;
        s->SpawnUnite(unite, TilesRenforts[static_cast<std::size_t>(index)].get(), 1, 180.0f);
        co_await engine::WaitSeconds{0.25f};
    }
}

void Dailyrun_script::onUnitDestroyed(Unit* unit) {
    SupportBatailles* s = support.get();
    if (!unit || !s) return;
    Tile* tile = unit->tile.get();
    const bool ennemi = unit->factionID == 1;

    if (!termine_ && SolidPlayerPrefs::GetInt("regle_sp", 0) == kRegleRetour) RameneUnite(unit, TilesRenforts);

    const Unit* tueur = unit->lastAttacker.get();
    if (tueur && TemplateIds::In(TemplateIds::kSpiritRaisers, tueur->prefabID) && !termine_) {
        unit->destroyEffectObj = EspritDeathEffect;
        StartRoutine(ResurectionEnEsprit(tile, tueur->factionID));
    }

    s->MortElementaire(unit);
    // The unit is non-null here, so an objective without a target, left null by OnGameStart,
    // cannot match in these two tests.
    if (unit == Unite_a_defendre.get()) onFIN(1);
    if (unit == Unite_a_tuer.get()) onFIN(0);
    // Still counts when onFIN(0) has just been called: ResultatsDefi waits a frame before the
    // totals are read, so the value of the target itself is in the score.
    if (ennemi) Add_Dailyrun_Points(unit->value, 1, tile);
}

bool Dailyrun_script::BatailleFinie() const {
    return termine_ || Campagne1_Bataille_vierge_script::BatailleFinie();
}

engine::Routine Dailyrun_script::ResurectionEnEsprit(engine::Ref<Tile> Matile, int MaFaction) {
    return LeveEsprit(std::move(Matile), MaFaction, EspritCC, SonResurection);
}

void Dailyrun_script::onUnitTileMVT(Unit* unit, Tile* Matile) {
    if (!unit || !Matile || unit->factionID != 0) return;
    // The three lists are checked in turn, so a tile holding the flag's 10 points and a 1-point
    // emerald pays both, 11 in all.
    for (auto [list, value] : {std::pair{&Tiles_Points_10, 10}, std::pair{&Tiles_Points_3, 3}, std::pair{&Tiles_Points_1, 1}}) {
        if (!Contient(*list, Matile)) continue;
        if (SonEmmeraude) AudioManager::PlaySound(SonEmmeraude);
        Add_Dailyrun_Points(value, 2, Matile);
        // Removing the tile makes the second call for the same step, from onUnitFinDeMVT, pay
        // nothing.
        list->erase(std::remove_if(list->begin(), list->end(), [&](const auto& r) { return r.get() == Matile; }),
                    list->end());
    }
}

void Dailyrun_script::onUnitFinDeMVT(Unit* unit) {
    if (!unit || unit->factionID != 0) return;
    Tile* t = unit->tile.get();
    onUnitTileMVT(unit, t);
    if (objectif_ == kObjectifDrapeau && t && t == Tile_a_prendre.get()) onFIN(0);
}

void Dailyrun_script::onUnitFinDeTELEPORTATION(Unit* unit) {
    onUnitFinDeMVT(unit);
}

// A unit created on a tile counts as having stopped there, so it can collect emeralds and take the
// flag.
void Dailyrun_script::OnSpawnNewUnit(Unit* unit) {
    onUnitFinDeMVT(unit);
}

void Dailyrun_script::onFIN(int IDFaction) {
    // The first outcome stands, and termine_ is set before GameOver so that calls made from inside
    // it are ignored. A defeat starts no ResultatsDefi and so leaves the stored scores and crowns
    // untouched.
    if (termine_ || (IDFaction != 0 && IDFaction != 1)) return;
    termine_ = true;
    if (IDFaction == 0) StartRoutine(ResultatsDefi());
    GameControl::GameOver(IDFaction);
}

engine::Routine Dailyrun_script::ResultatsDefi() {
    if (Dailyrun_GameOver* g = MonDailyrun_GameOver.get()) {
        Allume(g->Text_valeur_multiplicateur_rubis, false);
        Allume(g->Text_valeur_total_rubis, false);
        Allume(g->Text_valeur_medaille, false);
        Allume(g->Text_valeur_multiplicateur_medaille, false);
        Allume(g->Text_valeur_total_medaille, false);
    }
    co_await engine::NextFrame{};
    ResultatsTextes();
}

void Dailyrun_script::ResultatsTextes() {
    const std::string p = Joueur();
    const int n = SolidPlayerPrefs::GetInt("numero_bataille", 0);
    const std::string defi = p + "_" + std::to_string(n);
    const bool aujourdhui = SolidPlayerPrefs::GetInt("defi_du_jour", 0) == n;
    const int perdues = support ? support->unitesPerdues : 0;
    Dailyrun_GameOver* g = MonDailyrun_GameOver.get();

    // The cap applies to the score; the result panel still shows the uncapped kills beside the
    // maximum.
    const int C = std::min(Dailyrun_Point_Kills, MaxPrestige);
    int B = 0;
    std::string ligne;
    if (objectif_ == kObjectifTenir || objectif_ == kObjectifIngenieur) {
        ligne = Remplacer(Localisation::Ltxt[TextSlots::kResultLosses], "$param1", std::to_string(perdues));
        // Three losses give 10 - 6 = 4 points; from five losses on, the clamp below leaves B at 0.
        B = 10 - 2 * perdues;
    } else if (objectif_ == kObjectifDrapeau || objectif_ == kObjectifExterminer) {
        ligne = Remplacer(Localisation::Ltxt[TextSlots::kResultVictoryTurns], "$param1", std::to_string(TourCourant));
        // A win on turn 2 gives 2 * (6 - 2) = 8, and from turn 6 on nothing. Objective 3 gets no
        // line and B stays 0.
        B = 2 * (6 - TourCourant);
    }
    B = std::max(B, 0);
    if (g) {
        if (!ligne.empty()) Remplit(g->Text_valeur_prestige_Objectif_Label, ligne);
        Remplit(g->Text_valeur_prestige_Objectif, std::to_string(B));
    }

    const int mult = SolidPlayerPrefs::GetInt("multiplicateur_points", 0);
    // The multiplier is for today's challenge: 30 for kills, 12 for emeralds and a B of 4 make 46,
    // or 92 with a multiplier of 2; another day's challenge keeps 46.
    const int T = aujourdhui ? mult * (C + Dailyrun_Point_Emeraudes + B) : C + Dailyrun_Point_Emeraudes + B;
    const std::string texteMult = aujourdhui ? "X" + std::to_string(mult) : "-";

    SolidPlayerPrefs::SetInt("Dailyrun_gains_medailles" + p, 0);
    // The crowns are paid on the challenge's own day, and the flag stored below blocks a second
    // award when it is played again.
    const bool couronne = couronne_recupuree == 0 && aujourdhui;
    const int G = SolidPlayerPrefs::GetInt("multiplicateur_grades", 0);
    if (couronne) {
        SolidPlayerPrefs::SetInt("Dailyrun_gains_medailles" + p, G);
        SolidPlayerPrefs::SetInt("Dailyrun_medailles" + p, SolidPlayerPrefs::GetInt("Dailyrun_medailles" + p, 0) + G);
    }
    Norvane_SaisonLeaderboard* board = object()->GetComponent<Norvane_SaisonLeaderboard>();
    if (board) board->Post_Battle_Score(T);
    if (couronne) SolidPlayerPrefs::SetInt("Dailyrun_couronne_recupuree" + defi, 1);

    // Zeroed first, like the crown gains above, so a replay that does not beat the best score
    // leaves no old gain to announce.
    SolidPlayerPrefs::SetInt("Dailyrun_gains_rubis" + p, 0);
    const int P = SolidPlayerPrefs::GetInt("Dailyrun_points" + defi, 0);
    // The season total holds this challenge's best score once: with 300 for the season, a best of
    // 40 and a new 92, it goes to 260 and then 352, and the gain is 52.
    if (T > P) {
        const std::string saison = "Dailyrun_points_saison" + p;
        SolidPlayerPrefs::SetInt("Dailyrun_gains_rubis" + p, T - P);
        SolidPlayerPrefs::SetInt(saison, SolidPlayerPrefs::GetInt(saison, 0) - P);
        SolidPlayerPrefs::SetInt("Dailyrun_points" + defi, T);
        SolidPlayerPrefs::SetInt(saison, SolidPlayerPrefs::GetInt(saison, 0) + T);
        if (board) board->Set_Season_Score();
    }

    if (g) {
        Remplit(g->Text_valeur_prestige_kills, std::to_string(Dailyrun_Point_Kills) + " (" + std::to_string(MaxPrestige) +
                                                   " " + Localisation::Ltxt[TextSlots::kMax] + ")");
        Remplit(g->Text_valeur_prestige_emeraudes,
                std::to_string(Dailyrun_Point_Emeraudes) + "/" + std::to_string(Dailyrun_total_emeraudes_dispo));
        for (auto* t : {&g->Text_valeur_multiplicateur_rubis, &g->Text_valeur_total_rubis, &g->Text_valeur_medaille,
                        &g->Text_valeur_multiplicateur_medaille, &g->Text_valeur_total_medaille})
            Allume(*t, true);
        Remplit(g->Text_valeur_multiplicateur_rubis, texteMult);
        Remplit(g->Text_valeur_total_rubis, std::to_string(T));
        Remplit(g->Text_valeur_medaille, couronne ? "1" : "-");
        Remplit(g->Text_valeur_multiplicateur_medaille, couronne ? "X" + std::to_string(G) : "-");
        Remplit(g->Text_valeur_total_medaille, couronne ? std::to_string(G) : "-");
    }

    engine::Analytics::CustomEvent(
        "Dailyrun_Victoire",
        {{"Saison", SolidPlayerPrefs::GetInt("Dailyrun_saison" + p, 0)},
         {"ID", SolidPlayerPrefs::GetInt("id", 0)},
         {"Tour_defi", TourCourant},
         {"Prestige_defi", T},
         {"Couronne_defi", SolidPlayerPrefs::GetInt("Dailyrun_gains_medailles" + p, 0)},
         {"Prestige_saison", SolidPlayerPrefs::GetInt("Dailyrun_points_saison" + p, 0)},
         {"Grade_saison", SolidPlayerPrefs::GetInt("Dailyrun_grade" + p, 0)}});
    SolidPlayerPrefs::Save();
}

void Dailyrun_script::TouchesDeveloppeur() {
    if (GameControl::GetGamePhase() == _GamePhase::Over) return;
    // F12 takes the route of a real victory, so the score, the crown and the leaderboard post
    // follow from it.
    if (engine::Input::GetKeyDown(engine::KeyCode::F12)) onFIN(0);
}

}  // namespace norvane
