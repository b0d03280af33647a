/*
 * Fills the season calendar with one clone of a template cell per challenge and keeps track of the
 * selected one. Ouverture rebuilds the cells from stored preferences, a click on a cell reaches
 * Click_Defi through the cell's link to the calendar, and Fermeture hands the selection to the
 * Dailyrun_RequeteDB on the same object. Cells are numbered from 1 and sit in MesDefis at their
 * number minus 1.
 */
#include "modes/daily/Dailyrun_Calendrier.h"

#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/daily/DailyScreen.h"
#include "modes/daily/Dailyrun_RequeteDB.h"
#include "text/Placeholders.h"
#include "text/TextSlots.h"

namespace norvane {
namespace {

void Montrer(engine::Component* c, bool shown) {
    if (c) c->object()->SetActive(shown);
}

void Couleur(const engine::Ref<engine::Image>& image, int r, int g, int b) {
    if (engine::Image* i = image.get()) i->color = engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

std::string Navbar(int n) {
    return Remplacer(Localisation::Ltxt[TextSlots::kChallengeSelected], "$param", std::to_string(n));
}

}  // namespace

void Date_Calendrier::OnClick() {
    if (Dailyrun_Calendrier* c = Mon_Dailyrun_Calendrier.get()) c->Click_Defi(numero);
}

// Today's challenge is preselected, so closing the calendar without a click asks for that one.
void Dailyrun_Calendrier::Start() { defi_selection = SolidPlayerPrefs::GetInt("defi_du_jour", 0); }

void Dailyrun_Calendrier::Ouverture() {
    if (engine::SceneObject* p = Panel.get()) p->SetActive(true);
    Affichage_Calendrier();
}

void Dailyrun_Calendrier::Fermeture() {
    if (engine::SceneObject* p = Panel.get()) p->SetActive(false);
    if (Dailyrun_RequeteDB* client = GetComponent<Dailyrun_RequeteDB>()) client->SetNumeroDefi(defi_selection);
}

// With 31 cells, number 1 gives index 0, while 0 and 32 give null.
Date_Calendrier* Dailyrun_Calendrier::Cellule(int numero) const {
    if (numero < 1 || static_cast<std::size_t>(numero) > MesDefis.size()) return nullptr;
    return MesDefis[static_cast<std::size_t>(numero - 1)].get();
}

void Dailyrun_Calendrier::Affichage_Calendrier() {
    ViderConteneur(ConteneurDefis.get());
    MesDefis.clear();
    nbr_defis_non_joues = 0;
    engine::SceneObject* templ = Template_Date_Calendrier.get();
    engine::SceneObject* container = ConteneurDefis.get();
    const std::string id = SolidPlayerPrefs::GetString("PlayerUniqueID", "");
    const int total = SolidPlayerPrefs::GetInt("total_bataille", 0);
    const int jour = SolidPlayerPrefs::GetInt("defi_du_jour", 0);
    for (int n = 1; templ && container && n <= total; ++n) {
        engine::SceneObject* copy = CopieDans(templ, container, "Date_Calendrier_" + std::to_string(n));
        Date_Calendrier* cell = copy->GetComponent<Date_Calendrier>();
        if (!cell) continue;
        MesDefis.emplace_back(cell);
        cell->numero = n;
        cell->Mon_Dailyrun_Calendrier = this;
        if (engine::Text* t = cell->Text_numero.get()) t->SetText(std::to_string(n));
        Montrer(cell->Image_Marqueur_Jour.get(), n == jour);
        Montrer(cell->Image_Selection.get(), n == defi_selection);
        if (n == defi_selection)
            if (engine::Text* t = Text_Navbar.get()) t->SetText(Navbar(n));
        const int points = SolidPlayerPrefs::GetInt("Dailyrun_points" + id + "_" + std::to_string(n), 0);
        // Later challenges are locked and not counted: on day 12 of 31, cells 13 to 31 turn grey.
        if (n > jour) {
            if (engine::Image* i = cell->Image_Fond_numero.get()) i->color = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
            Montrer(cell->Text_Prestige.get(), false);
            Montrer(cell->Image_Cadenas.get(), true);
        } else if (points == 0) {
            Couleur(cell->Image_Fond_numero, 247, 142, 105);
            if (engine::Text* t = cell->Text_Prestige.get()) t->SetText("");
            Couleur(cell->Image_Olivier_d, 77, 54, 32);
            Couleur(cell->Image_Olivier_g, 77, 54, 32);
            // Counts open days without points, the same rule as in Dailyrun_Parametres::Start.
            ++nbr_defis_non_joues;
        } else if (points >= 1) {
            Couleur(cell->Image_Fond_numero, 140, 216, 103);
            if (engine::Text* t = cell->Text_Prestige.get()) t->SetText(std::to_string(points));
            const bool couronne =
                SolidPlayerPrefs::GetInt("Dailyrun_couronne_recupuree" + id + "_" + std::to_string(n), 0) == 1;
            // The crown is only switched on here, so a cell without one depends on the template's
            // image starting hidden.
            if (couronne) Montrer(cell->Image_Couronne.get(), true);
        }
    }
    if (engine::Text* t = Text_nbr_defis_non_joues.get()) t->SetText(std::to_string(nbr_defis_non_joues));
}

void Dailyrun_Calendrier::Click_Defi(int MonDefi) {
    // A locked cell can still be clicked; the selection then stays as it was.
    if (MonDefi > SolidPlayerPrefs::GetInt("defi_du_jour", 0)) return;
    // Must come before defi_selection changes, because the old cell is found through it.
    if (Date_Calendrier* old = Cellule(defi_selection)) Montrer(old->Image_Selection.get(), false);
    defi_selection = MonDefi;
    if (engine::Text* t = Text_Navbar.get()) t->SetText(Navbar(MonDefi));
    if (Date_Calendrier* cell = Cellule(MonDefi)) Montrer(cell->Image_Selection.get(), true);
}

}  // namespace norvane
