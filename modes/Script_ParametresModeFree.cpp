/*
 * Carries the skirmish choices from the settings screen through the shop to the battle, and keeps
 * an unfinished Classic series in the preferences. Affiche_Mode picks the mode, the Suivi_
 * handlers store one choice each and redraw it, and ClickMoiBoutique draws whatever is still
 * undecided before loading the shop. Start looks for a stored series and offers to resume it;
 * DialogueSuiteOk then reloads its settings, while DialogueSuiteCancel goes on to the ordinary
 * screen. Chargement_Mode_Free later takes the battle scene's name from the same object.
 */
#include "modes/Script_ParametresModeFree.h"

#include <filesystem>

#include "foundation/SolidPlayerPrefs.h"
#include "platform/Assets.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace norvane {
namespace {

using Prefs = SolidPlayerPrefs;

// Budget points by level (rows) and budget (columns), Classic then Defence.
constexpr int kBudgets[2][2][3] = {{{15, 24, 44}, {26, 42, 72}}, {{24, 32, 38}, {36, 48, 60}}};

}  // namespace

// Looks the object up by its fixed name on each call, so no stale pointer is kept between scenes.
// The result is null both when the object is absent and when it lacks this component.
Script_ParametresModeFree* Script_ParametresModeFree::Find() {
    engine::SceneObject* o = engine::SceneObject::Find("ParametresModeFree");
    return o ? o->GetComponent<Script_ParametresModeFree>() : nullptr;
}

// Still returns null after asking for the menu, so a caller has to test the result and stop, as
// Chargement_Mode_Free::Start does.
Script_ParametresModeFree* Script_ParametresModeFree::FindOuMenu() {
    Script_ParametresModeFree* p = Find();
    if (!p) engine::SceneManager::LoadScene("MainMenu");
    return p;
}

void Script_ParametresModeFree::Start() {
    // A copy that the keeper threw out shows nothing.
    if (object()->destroyPending()) return;
    // Comes before the series check so that the shop and statistics buttons are set even when the
    // resume dialogue ends Start early.
    AfficheBoutons();
    const int stored = Prefs::GetInt(kCleNbr, 0);
    if (stored != 0) {
        // The current battle counts as still to play: with a length of 3, number 3 offers the
        // dialogue, while number 4 means the series is over. An absent number reads as 0 and is
        // also offered; DialogueSuiteOk raises it to 1.
        if (Prefs::GetInt(kCleNumero, 0) <= stored) {
            if (DialogueSuite) DialogueSuite->SetActive(true);
            // Stops before Affiche_Mode: the choosers wait for the player's answer to the
            // dialogue.
            return;
        }
        // Every battle of that series was played: nothing left to resume.
        Prefs::SetInt(kCleNbr, 0);
        // Both keys are cleared together so that an old number cannot be compared with a later
        // series' length.
        Prefs::SetInt(kCleNumero, 0);
    }
    if (DialogueSuite) DialogueSuite->SetActive(false);
    // On a fresh object the mode is still 1, which takes the first colour but leaves the choosers
    // undrawn until a real mode is picked.
    Affiche_Mode(mode);
}

void Script_ParametresModeFree::AfficheBoutons() {
    if (engine::Button* b = BoutonBoutique.get()) b->SetInteractable(ModeChoisi());
    if (engine::Button* b = BoutonStats.get()) b->SetInteractable(ModeChoisi());
}

// The mode is stored first because the choosers, the buttons, the budget and the badge drawn below
// all depend on it.
void Script_ParametresModeFree::Affiche_Mode(int MonMode) {
    mode = MonMode;
    // The colour list starts with the unpicked mode: 1 uses entry 0, Classic entry 1 and Defence
    // entry 2.
    const int couleur = mode - 1;
    if (couleur >= 0 && couleur < static_cast<int>(ListeCouleurModes.size())) {
        for (const auto& image : ListeColorisables)
            if (engine::Image* i = image.get()) i->SetColor(ListeCouleurModes[couleur]);
    } else {
        // Only the colouring is skipped; the rest of the screen is still brought up to date.
        engine::Log::Warning("Skirmish settings: no colour for mode " + std::to_string(mode));
    }
    if (mode == kDefence) {
        if (ZoneNbr) ZoneNbr->SetActive(false);
        // Defence is a single battle, so an earlier series length is dropped. Going back to
        // Classic afterwards starts again from 1.
        nbr = 1;
        RedessineChoix();
    } else if (mode == kClassic) {
        if (ZoneNbr) ZoneNbr->SetActive(true);
        RedessineChoix();
    }
    // Needed in every branch, since a mode that is neither Classic nor Defence must lock the two
    // buttons again.
    AfficheBoutons();
    const std::string badge = MeilleurBadge();
    if (!badge.empty()) {
        if (engine::Image* i = SpriteBadge.get()) i->SetSprite(badge);
        // Off and on again restarts the badge's appearance.
        if (SpriteObject) {
            SpriteObject->SetActive(false);
            SpriteObject->SetActive(true);
        }
    } else if (SpriteObject) {
        // Hides the badge left over from the mode shown before, when this one has none.
        SpriteObject->SetActive(false);
    }
}

// Redraws from the stored fields and changes none of them. The series length is left out in
// Defence, where its zone is hidden.
void Script_ParametresModeFree::RedessineChoix() {
    Affiche_biome();
    if (mode == kClassic) Affiche_nbr();
    Affiche_Difficulte();
    Affiche_visibilite();
    Affiche_race();
    Affiche_ennemi();
    Affiche_niveau();
    Affiche_budget();
}

void Script_ParametresModeFree::AfficheListe(const Boutons& liste, engine::RectTransform* selecteur, int index,
                                             const char* nom) {
    // A settings object without this screen has nothing to redraw.
    if (liste.empty()) return;
    // Checked before any button is touched, so a bad index leaves the former choice marked.
    if (index < 0 || index >= static_cast<int>(liste.size())) {
        engine::Log::Warning(std::string("Skirmish settings: ") + nom + " " + std::to_string(index) +
                             " is outside its list");
        return;
    }
    // The previously chosen button is not remembered, so all are unlocked before the new one is
    // locked.
    for (const auto& b : liste)
        if (engine::Button* button = b.get()) button->SetInteractable(true);
    engine::Button* choisi = liste[index].get();
    // With an empty reference at the chosen place, the other buttons stay usable and the selector
    // keeps its old position.
    if (!choisi) return;
    // The chosen button is locked, so it both shows the choice and cannot be clicked again.
    choisi->SetInteractable(false);
    if (selecteur)
        if (auto* rt = choisi->object()->GetComponent<engine::RectTransform>())
            selecteur->anchoredPosition = rt->anchoredPosition;
}

void Script_ParametresModeFree::Affiche_biome() { AfficheListe(ListeBiomes, SelectronBiome.get(), biome, "biome"); }
void Script_ParametresModeFree::Affiche_nbr() { AfficheListe(Listenbrs, Selectronnbr.get(), nbr, "nbr"); }
void Script_ParametresModeFree::Affiche_Difficulte() {
    // Difficulty runs from -2 (not chosen) to 1, so 2 is added to get a list position: -2 gives 0,
    // -1 gives 1, 0 gives 2 and 1 gives 3. The other settings are their own position.
    AfficheListe(ListeDifficultes, SelectronDifficulte.get(), difficulte + 2, "difficulte");
}
void Script_ParametresModeFree::Affiche_visibilite() {
    AfficheListe(Listevisibilites, Selectronvisibilite.get(), visibilite, "visibilite");
}
void Script_ParametresModeFree::Affiche_race() { AfficheListe(Listeraces, Selectronrace.get(), race, "race"); }
void Script_ParametresModeFree::Affiche_ennemi() {
    AfficheListe(Listeennemis, Selectronennemi.get(), ennemi, "ennemi");
}
void Script_ParametresModeFree::Affiche_niveau() {
    AfficheListe(Listeniveaus, Selectronniveau.get(), niveau, "niveau");
    // The amount depends on the level as well as on the budget choice, so both choosers refresh
    // it.
    Affiche_Montant_budget();
}
void Script_ParametresModeFree::Affiche_budget() {
    AfficheListe(Listebudgets, Selectronbudget.get(), budget, "budget");
    Affiche_Montant_budget();
}

void Script_ParametresModeFree::Suivi_biome(int v) { biome = v; Affiche_biome(); }
void Script_ParametresModeFree::Suivi_nbr(int v) { nbr = v; Affiche_nbr(); }
// Takes the setting's own value, from -2 to 1, and not the button's position; the shift is made
// when the list is drawn.
void Script_ParametresModeFree::Suivi_Difficulte(int v) { difficulte = v; Affiche_Difficulte(); }
void Script_ParametresModeFree::Suivi_visibilite(int v) { visibilite = v; Affiche_visibilite(); }
void Script_ParametresModeFree::Suivi_race(int v) { race = v; Affiche_race(); }
void Script_ParametresModeFree::Suivi_ennemi(int v) { ennemi = v; Affiche_ennemi(); }
void Script_ParametresModeFree::Suivi_niveau(int v) { niveau = v; Affiche_niveau(); }
void Script_ParametresModeFree::Suivi_budget(int v) { budget = v; Affiche_budget(); }

void Script_ParametresModeFree::Affiche_Montant_budget() {
    engine::Text* t = TexteMontantBudget.get();
    if (!t) return;
    // A question mark is shown while level or budget is undecided, because the points are not
    // known until Tirage has drawn them.
    t->SetText(budget != kNonChoisi && niveau != kNonChoisi ? std::to_string(GetBudget()) : "?");
}

int Script_ParametresModeFree::GetBudget() const {
    // Covers the undecided value 0 as well as anything outside the table, so the subtractions
    // below stay within its bounds. A caller gets 0 points in those cases.
    if (!ModeChoisi() || niveau < 1 || niveau > 2 || budget < 1 || budget > 3) return 0;
    // Defence at level 2 with budget 3 reads kBudgets[1][1][2], which is 60; Classic at level 1
    // with budget 1 reads kBudgets[0][0][0], which is 15.
    return kBudgets[mode - kClassic][niveau - 1][budget - 1];
}

// Classic rank 1 gives "StatMode_2_Badge1". The saved flags are found by this exact text, so
// changing its form would lose badges already won.
std::string Script_ParametresModeFree::CleBadge(int unMode, int rang) {
    return "StatMode_" + std::to_string(unMode) + "_Badge" + std::to_string(rang);
}

// The result points at this object's own string, so it must not be used after the settings object
// is gone.
const std::string* Script_ParametresModeFree::ImageBadge(int unMode, int rang) const {
    if ((unMode != kClassic && unMode != kDefence) || rang < 1 || rang > 3) return nullptr;
    const std::string* rangs[2][3] = {{&BadgeRank1Classic, &BadgeRank2Classic, &BadgeRank3Classic},
                                      {&BadgeRank1Death, &BadgeRank2Death, &BadgeRank3Death}};
    return rangs[unMode - kClassic][rang - 1];
}

std::string Script_ParametresModeFree::MeilleurBadge() const {
    if (!ModeChoisi()) return "";
    // Rank 1 is the best, so the search stops at the first one won: with ranks 1 and 3 won, rank 1
    // is shown. ImageBadge cannot return null here, as the mode and the ranks are within what it
    // accepts.
    for (int rang = 1; rang <= 3; ++rang)
        if (Prefs::GetInt(CleBadge(mode, rang), 0) == 1) return *ImageBadge(mode, rang);
    return "";
}

void Script_ParametresModeFree::Tirage(bool tout) {
    // Exclusive upper bounds: every value of each setting can come out.
    if (tout || biome == kNonChoisi) biome = engine::Random::Range(1, 4);
    // In Defence the length is not drawn, even with tout, and keeps the 1 set by Affiche_Mode.
    if (mode == kClassic && (tout || nbr == kNonChoisi)) nbr = engine::Random::Range(1, 4);
    // Here 0 is a real difficulty, which is why its undecided value is -2. The draw gives -1, 0 or
    // 1.
    if (tout || difficulte == kDifficulteNonChoisie) difficulte = engine::Random::Range(-1, 2);
    // These four settings share the same range and draw 1 or 2. Their order in the list decides
    // which random number each one gets.
    for (int* v : {&visibilite, &race, &ennemi, &niveau})
        if (tout || *v == kNonChoisi) *v = engine::Random::Range(1, 3);
    if (tout || budget == kNonChoisi) budget = engine::Random::Range(1, 4);
}

void Script_ParametresModeFree::RandomParam() { Tirage(true); }

// RandomParam changes only the values, so the screen has to be redrawn afterwards. Choices already
// made are replaced too.
void Script_ParametresModeFree::ClickMoiRandom() {
    RandomParam();
    RedessineChoix();
}

void Script_ParametresModeFree::ClickMoiBoutique() {
    if (!ModeChoisi()) return;
    // Fills the gaps before anything is stored, so a saved series holds the settings actually
    // played and not its undecided values.
    Tirage(false);
    // Only a Classic series of two or three battles is worth resuming; a single battle goes to the
    // other branch.
    if (mode == kClassic && nbr >= 2) {
        Prefs::SetInt(kCleNbr, nbr);
        Prefs::SetInt("BattleMode_Classic_Difficulte", difficulte);
        Prefs::SetInt(kCleNumero, numero);
        Prefs::SetInt("BattleMode_Classic_biome", biome);
        Prefs::SetInt("BattleMode_Classic_visibilite", visibilite);
        Prefs::SetInt("BattleMode_Classic_race", race);
        Prefs::SetInt("BattleMode_Classic_ennemi", ennemi);
        Prefs::SetInt("BattleMode_Classic_niveau", niveau);
        Prefs::SetInt("BattleMode_Classic_budget", budget);
    } else {
        // A length of 0 also closes any older series. Its remaining keys stay in the store but are
        // not looked at, since Start reads the length first.
        Prefs::SetInt(kCleNbr, 0);
    }
    engine::SceneManager::LoadScene("Mode_Free_Boutique");
}

void Script_ParametresModeFree::DialogueSuiteOk() {
    // An absent key reads as 0. That means undecided for the length and the other choices, so they
    // are drawn below, but for difficulty it is an ordinary value and is kept.
    biome = Prefs::GetInt("BattleMode_Classic_biome", 0);
    nbr = Prefs::GetInt(kCleNbr, 0);
    difficulte = Prefs::GetInt("BattleMode_Classic_Difficulte", 0);
    numero = Prefs::GetInt(kCleNumero, 0);
    visibilite = Prefs::GetInt("BattleMode_Classic_visibilite", 0);
    race = Prefs::GetInt("BattleMode_Classic_race", 0);
    ennemi = Prefs::GetInt("BattleMode_Classic_ennemi", 0);
    niveau = Prefs::GetInt("BattleMode_Classic_niveau", 0);
    budget = Prefs::GetInt("BattleMode_Classic_budget", 0);
    // The mode is not stored, as only Classic has series. It must be set before Tirage, which
    // draws the length in Classic alone.
    mode = kClassic;
    // A value outside its range is as good as missing: the game draws it, as it would at the shop button.
    auto horsLimites = [](int& v, int lo, int hi, int nonChoisi, const char* nom) {
        // The upper bound is exclusive, as in Tirage: a stored biome of 3 passes and 4 does not.
        // The undecided value is let through without a warning.
        if (v == nonChoisi || (v >= lo && v < hi)) return;
        engine::Log::Warning(std::string("Skirmish series: stored ") + nom + " " + std::to_string(v) +
                             " is out of range, drawn again");
        v = nonChoisi;
    };
    // These ranges repeat those in Tirage. If a setting gains a value, both places and its chooser
    // list have to follow, or a resumed series would have that value drawn again.
    horsLimites(biome, 1, 4, kNonChoisi, "biome");
    horsLimites(nbr, 1, 4, kNonChoisi, "nbr");
    horsLimites(difficulte, -1, 2, kDifficulteNonChoisie, "difficulte");
    horsLimites(visibilite, 1, 3, kNonChoisi, "visibilite");
    horsLimites(race, 1, 3, kNonChoisi, "race");
    horsLimites(ennemi, 1, 3, kNonChoisi, "ennemi");
    horsLimites(niveau, 1, 3, kNonChoisi, "niveau");
    horsLimites(budget, 1, 4, kNonChoisi, "budget");
    // The battle number has no undecided value and is never drawn, so anything below the first
    // battle becomes 1.
    if (numero < 1) numero = 1;
    Tirage(false);
    engine::SceneManager::LoadScene("Mode_Free_Boutique");
}

// The stored series is left alone, so the dialogue comes back at the next Start unless the shop
// button or the cancel button has replaced or closed it. Affiche_Mode does the drawing that Start
// skipped.
void Script_ParametresModeFree::DialogueSuiteCancel() {
    if (DialogueSuite) DialogueSuite->SetActive(false);
    Affiche_Mode(mode);
}

// Done in Awake because Start of the settings tests whether its object is already due for
// destruction.
void ModeFreeKeeper::Awake() { engine::KeepFirstInstance(this, instance); }

void Chargement_Mode_Free::Start() {
    MesParametres = Script_ParametresModeFree::FindOuMenu();
    Script_ParametresModeFree* p = MesParametres.get();
    // FindOuMenu has already asked for the menu, so there is nothing more to load.
    if (!p) return;
    const std::string& scene = p->SceneBataille;
    // SceneBataille must be a plain file name. An empty one is refused because the path would then
    // be the scenes folder itself, and a slash or ".." because it could lead out of that folder.
    // The disk is only asked once the name has passed.
    const bool nomSur = !scene.empty() && scene.find('/') == std::string::npos && scene.find("..") == std::string::npos;
    if (!nomSur || !std::filesystem::exists(engine::Assets::FileOf("scenes/" + scene))) {
        engine::Log::Error("Skirmish loading: no battle scene '" + scene + "', back to the main menu");
        engine::SceneManager::LoadScene("MainMenu");
        return;
    }
    engine::SceneManager::LoadScene(scene);
}

// Clearing the length is enough to close the series: Start treats 0 as none and does not look at
// the battle number.
void Mode_Free_BoutonCancel::ClickMoiMenu() {
    Prefs::SetInt(Script_ParametresModeFree::kCleNbr, 0);
    engine::SceneManager::LoadScene("MainMenu");
}

void Script_ParametresModeFree::Register() {
    using S = Script_ParametresModeFree;
    // The fields cover both the choices and the screen's widgets, so a scene can preset a setting
    // as well as wire a button. The methods are the click handlers; helpers such as RandomParam
    // and the other Affiche_ functions stay callable from C++ only.
    engine::ComponentRegistry::Register<S>("Script_ParametresModeFree")
        .Field("mode", &S::mode)
        .Field("biome", &S::biome)
        .Field("nbr", &S::nbr)
        .Field("numero", &S::numero)
        .Field("difficulte", &S::difficulte)
        .Field("visibilite", &S::visibilite)
        .Field("race", &S::race)
        .Field("ennemi", &S::ennemi)
        .Field("niveau", &S::niveau)
        .Field("budget", &S::budget)
        .Field("SceneBataille", &S::SceneBataille)
        .Field("BadgeDebloque", &S::BadgeDebloque)
        .Field("TypeMachineDeGuerre", &S::TypeMachineDeGuerre)
        .Field("ListeColorisables", &S::ListeColorisables)
        .Field("ListeCouleurModes", &S::ListeCouleurModes)
        .Field("ZoneNbr", &S::ZoneNbr)
        .Field("ListeBiomes", &S::ListeBiomes)
        .Field("Listenbrs", &S::Listenbrs)
        .Field("ListeDifficultes", &S::ListeDifficultes)
        .Field("Listevisibilites", &S::Listevisibilites)
        .Field("Listeraces", &S::Listeraces)
        .Field("Listeennemis", &S::Listeennemis)
        .Field("Listeniveaus", &S::Listeniveaus)
        .Field("Listebudgets", &S::Listebudgets)
        .Field("SelectronBiome", &S::SelectronBiome)
        .Field("Selectronnbr", &S::Selectronnbr)
        .Field("SelectronDifficulte", &S::SelectronDifficulte)
        .Field("Selectronvisibilite", &S::Selectronvisibilite)
        .Field("Selectronrace", &S::Selectronrace)
        .Field("Selectronennemi", &S::Selectronennemi)
        .Field("Selectronniveau", &S::Selectronniveau)
        .Field("Selectronbudget", &S::Selectronbudget)
        .Field("TexteMontantBudget", &S::TexteMontantBudget)
        .Field("DialogueSuite", &S::DialogueSuite)
        .Field("SpriteBadge", &S::SpriteBadge)
        .Field("SpriteObject", &S::SpriteObject)
        .Field("BadgeRank1Classic", &S::BadgeRank1Classic)
        .Field("BadgeRank2Classic", &S::BadgeRank2Classic)
        .Field("BadgeRank3Classic", &S::BadgeRank3Classic)
        .Field("BadgeRank1Death", &S::BadgeRank1Death)
        .Field("BadgeRank2Death", &S::BadgeRank2Death)
        .Field("BadgeRank3Death", &S::BadgeRank3Death)
        .Field("BoutonBoutique", &S::BoutonBoutique)
        .Field("BoutonStats", &S::BoutonStats)
        .Method("Affiche_Mode", &S::Affiche_Mode)
        .Method("Suivi_biome", &S::Suivi_biome)
        .Method("Suivi_nbr", &S::Suivi_nbr)
        .Method("Suivi_Difficulte", &S::Suivi_Difficulte)
        .Method("Suivi_visibilite", &S::Suivi_visibilite)
        .Method("Suivi_race", &S::Suivi_race)
        .Method("Suivi_ennemi", &S::Suivi_ennemi)
        .Method("Suivi_niveau", &S::Suivi_niveau)
        .Method("Suivi_budget", &S::Suivi_budget)
        .Method("ClickMoiRandom", &S::ClickMoiRandom)
        .Method("ClickMoiBoutique", &S::ClickMoiBoutique)
        .Method("DialogueSuiteOk", &S::DialogueSuiteOk)
        .Method("DialogueSuiteCancel", &S::DialogueSuiteCancel);
    engine::ComponentRegistry::Register<ModeFreeKeeper>("ModeFreeKeeper");
    // MesParametres is not offered as a field because Start looks the settings up itself and would
    // overwrite it.
    engine::ComponentRegistry::Register<Chargement_Mode_Free>("Chargement_Mode_Free");
    engine::ComponentRegistry::Register<Mode_Free_BoutonCancel>("Mode_Free_BoutonCancel")
        .Method("ClickMoiMenu", &Mode_Free_BoutonCancel::ClickMoiMenu);
}

}  // namespace norvane
