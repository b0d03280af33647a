/*
 * Reads the chosen settings once at start and turns each into an index into a list filled by the
 * scene, which picks a colour, an icon or a sprite. Entree checks the range for these lookups, so
 * a list that is too short costs one decoration and a warning. The series marks come last: the
 * lists for the series' length are copied, then coloured by comparing each position with the
 * current battle. Start has to find the settings first; without them the screen stays as the scene
 * set it.
 */
#include "modes/skirmish/SupportModes.h"

#include "modes/Script_ParametresModeFree.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"

namespace norvane {
namespace {

using P = Script_ParametresModeFree;

// The entry of a scene list for a setting's value; a value outside the list warns once and gives nothing,
// so a bad setting switches nothing on.
template <class T>
const T* Entree(const std::vector<T>& liste, int index, const char* nom) {
    // The cast keeps the comparison signed, so a setting of 0 that became index -1 is caught here
    // instead of wrapping to a huge unsigned number.
    if (index >= 0 && index < static_cast<int>(liste.size())) return &liste[index];
    engine::Log::Warning(std::string("Skirmish screen: ") + nom + " index " + std::to_string(index) +
                         " is outside its list");
    return nullptr;
}

void Allume(const std::vector<engine::Ref<engine::SceneObject>>& liste, int index, const char* nom) {
    if (const auto* o = Entree(liste, index, nom))
        if (engine::SceneObject* obj = o->get()) obj->SetActive(true);
}

// An unset image returns before the lookup, so a screen without that picture logs no index
// warning.
void Montre(const engine::Ref<engine::Image>& cible, const std::vector<std::string>& images, int index,
            const char* nom) {
    engine::Image* i = cible.get();
    if (!i) return;
    if (const std::string* sprite = Entree(images, index, nom)) i->SetSprite(*sprite);
}

}  // namespace

void SupportModes::Start() {
    MonScript_ParametresModeFree = P::FindOuMenu();
    const P* p = MonScript_ParametresModeFree.get();
    if (!p) return;
    // Modes count from 1 and the list from 0, so mode 1 takes the first colour.
    if (const engine::Color* c = Entree(ListeCouleurModes, p->mode - 1, "mode"))
        for (const auto& image : ListeColorisables)
            if (engine::Image* i = image.get()) i->SetColor(*c);
    Icones(*p);
    Images(*p);
    Serie(*p);
}

void SupportModes::Icones(const P& p) const {
    // An empty difficulty list skips all five icon groups, which keeps a screen without icons from
    // logging five warnings.
    if (Icones_Diff.empty()) return;
    // Difficulty is shifted the other way from the rest: -1 takes entry 0 and 1 takes entry 2,
    // while the four settings below count from 1.
    Allume(Icones_Diff, p.difficulte + 1, "difficulte");
    Allume(Icones_Vis, p.visibilite - 1, "visibilite");
    Allume(Icones_Race, p.ennemi - 1, "ennemi");
    Allume(Icones_Lvl, p.niveau - 1, "niveau");
    Allume(Icones_Budget, p.budget - 1, "budget");
}

void SupportModes::Images(const P& p) const {
    Montre(BiomeBackground, BiomesBackground, p.biome - 1, "biome");
    Montre(RacePremierPlan, RacesPremierPlan, p.race - 1, "race");
}

void SupportModes::Serie(const P& p) {
    engine::SceneObject* panel = PanelBataillesMultiples.get();
    // Without a series the panel keeps the state the scene gave it. A series longer than three
    // goes on with whatever Batailles and Filets already hold.
    if (p.nbr < 2 || !panel) return;
    if (p.nbr == 2) {
        Batailles = Batailles_2b;
        Filets = Filets_2b;
    } else if (p.nbr == 3) {
        Batailles = Batailles_3b;
        Filets = Filets_3b;
    }
    // The victory screen opens after the series has moved on to its next battle.
    const int courante = p.numero - (engine::SceneManager::ActiveSceneName() == "Mode_Free_Victoire" ? 1 : 0);
    // With three battles and courante 2, mark 1 is won, mark 2 current and mark 3 to come. The
    // victory screen reaches the same picture from numero 3.
    for (int i = 1; i <= static_cast<int>(Batailles.size()); ++i) {
        engine::SceneObject* marque = Batailles[i - 1].get();
        Colore(marque, i > courante ? kAVenir : i == courante ? kCourante : kGagnee);
        if (marque) marque->SetActive(true);
        if (i < 2) continue;
        // Link i - 2 joins mark i - 1 to mark i, so the first mark has none. It takes the won
        // colour as soon as the battle it leads to is the current one.
        if (const auto* filet = Entree(Filets, i - 2, "link")) {
            engine::SceneObject* f = filet->get();
            Colore(f, i > courante ? kAVenir : kGagnee);
            if (f) f->SetActive(true);
        }
    }
    panel->SetActive(true);
}

void SupportModes::Colore(engine::SceneObject* o, int couleur) const {
    if (!o) return;
    engine::Image* i = o->GetComponent<engine::Image>();
    if (!i) return;
    if (const engine::Color* c = Entree(CouleurBataillesMultiples, couleur, "series colour")) i->SetColor(*c);
}

void SupportModes::Register() {
    using S = SupportModes;
    engine::ComponentRegistry::Register<S>("SupportModes")
        .Field("ListeCouleurModes", &S::ListeCouleurModes)
        .Field("ListeColorisables", &S::ListeColorisables)
        .Field("Icones_Diff", &S::Icones_Diff)
        .Field("Icones_Vis", &S::Icones_Vis)
        .Field("Icones_Race", &S::Icones_Race)
        .Field("Icones_Lvl", &S::Icones_Lvl)
        .Field("Icones_Budget", &S::Icones_Budget)
        .Field("BiomeBackground", &S::BiomeBackground)
        .Field("BiomesBackground", &S::BiomesBackground)
        .Field("RacePremierPlan", &S::RacePremierPlan)
        .Field("RacesPremierPlan", &S::RacesPremierPlan)
        .Field("PanelBataillesMultiples", &S::PanelBataillesMultiples)
        .Field("Batailles_2b", &S::Batailles_2b)
        .Field("Filets_2b", &S::Filets_2b)
        .Field("Batailles_3b", &S::Batailles_3b)
        .Field("Filets_3b", &S::Filets_3b)
        .Field("Batailles", &S::Batailles)
        .Field("Filets", &S::Filets)
        .Field("CouleurBataillesMultiples", &S::CouleurBataillesMultiples)
        .Field("MonScript_ParametresModeFree", &S::MonScript_ParametresModeFree);
}

}  // namespace norvane
