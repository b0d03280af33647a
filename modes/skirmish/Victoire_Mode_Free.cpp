/*
 * Fills the victory screen from two sources: the live settings object for the mode, series and
 * badge, and the saved preferences for the last battle's figures. Start finds the settings before
 * anything else, because the two display methods and the button all work from that reference. The
 * button closes a finished series before it chooses the next scene, so the choice sees the cleared
 * counters.
 */
#include "modes/skirmish/Victoire_Mode_Free.h"

#include <string>

#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Script_ParametresModeFree.h"
#include "modes/StatsModes.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "text/TextSlots.h"

namespace norvane {
namespace {

using P = Script_ParametresModeFree;
using Prefs = SolidPlayerPrefs;

void Ecrit(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->SetText(value);
}

// A best for these settings, "-" while there is none.
std::string Record(const std::string& key) {
    const int v = StatsModes::Lire(key);
    return v == StatsModes::kAucun ? "-" : std::to_string(v);
}

// The series' last battle is won: nothing remains to play.
bool SerieFinie(const P& p) { return p.nbr > 1 && p.nbr < p.numero; }

}  // namespace

void Victoire_Mode_Free::Start() {
    MonScript_ParametresModeFree = P::FindOuMenu();
    const P* p = MonScript_ParametresModeFree.get();
    if (!p) return;
    // numero already points at the next battle here. In a series of three, numero 3 still offers a
    // next battle, while numero 4 means the last one is won and the button reads as a plain
    // continue.
    const bool suivante = p->nbr >= 2 && p->nbr >= p->numero;
    Ecrit(TexteBouton, Localisation::Ltxt[suivante ? TextSlots::kNextBattle : TextSlots::kContinue]);
    AffichageStats();
    AffichageBadge();
}

void Victoire_Mode_Free::AffichageStats() {
    const P* p = MonScript_ParametresModeFree.get();
    if (!p || !p->ModeChoisi()) return;
    // The saved prefix identifies the settings of the last battle; adding a suffix gives the key
    // of each best.
    const std::string prefixe = Prefs::GetString("MaLastBatailleMode", "");
    const bool classic = p->mode == P::kClassic;
    Ecrit(TitreStatGauche, Localisation::Ltxt[classic ? TextSlots::kLostUnits : TextSlots::kKilledUnits]);
    // Classic shows units lost and the other mode units killed, so the title, the figure and the
    // best must all switch on the same flag.
    Ecrit(ChiffreStatsGauche,
          std::to_string(Prefs::GetInt(classic ? "DerniereC1BatailleUP" : "DerniereC1BatailleUT", 0)));
    // The dash follows the very key shown, in either mode.
    Ecrit(ChiffreBestStatsGauche, Record(prefixe + (classic ? "_unitesPerdues" : "_unitesTuees")));
    Ecrit(ChiffreStatsDroite, std::to_string(Prefs::GetInt("dernierTour", 0)));
    Ecrit(ChiffreBestStatsDroite, Record(prefixe + "_tours"));
}

void Victoire_Mode_Free::AffichageBadge() {
    P* p = MonScript_ParametresModeFree.get();
    // Values outside 1 to 3 mean there is no badge to show, and they also stop the image lookup
    // below from being reached.
    if (!p || !p->ModeChoisi() || p->BadgeDebloque < 1 || p->BadgeDebloque > 3) return;
    if (engine::Image* i = BadgeImage.get()) i->SetSprite(*p->ImageBadge(p->mode, p->BadgeDebloque));
    // Cleared on the shared settings object, so a later call or visit finds 0 and shows nothing.
    p->BadgeDebloque = 0;
    if (engine::SceneObject* o = BadgeObject.get()) o->SetActive(true);
}

void Victoire_Mode_Free::OnContinuerButton() {
    P* p = MonScript_ParametresModeFree.get();
    if (!p) {
        engine::SceneManager::LoadScene("MainMenu");
        return;
    }
    // The counters are reset both in memory and in the preferences, so a finished series does not
    // come back from either. With nbr at 0, the Classic branch below then goes to the menu.
    if (SerieFinie(*p)) {
        p->nbr = 0;
        Prefs::SetInt(P::kCleNbr, 0);
        p->numero = 0;
        Prefs::SetInt(P::kCleNumero, 0);
    }
    if (p->mode == P::kDefence) {
        engine::SceneManager::LoadScene("MainMenu");
    } else if (p->mode == P::kClassic) {
        // In a series of two, numero 2 leads to the shop before the second battle. A single battle
        // fails the first test and returns to the menu.
        engine::SceneManager::LoadScene(p->nbr > 1 && p->nbr >= p->numero ? "Mode_Free_Boutique" : "MainMenu");
    } else {
        engine::Log::Warning("Skirmish victory: no mode picked, the button does nothing");
    }
}

void Victoire_Mode_Free::Register() {
    using V = Victoire_Mode_Free;
    engine::ComponentRegistry::Register<V>("Victoire_Mode_Free")
        .Field("MonScript_ParametresModeFree", &V::MonScript_ParametresModeFree)
        .Field("TexteBouton", &V::TexteBouton)
        .Field("TitreStatGauche", &V::TitreStatGauche)
        .Field("TitreStatDroite", &V::TitreStatDroite)
        .Field("ChiffreStatsGauche", &V::ChiffreStatsGauche)
        .Field("ChiffreBestStatsGauche", &V::ChiffreBestStatsGauche)
        .Field("ChiffreStatsDroite", &V::ChiffreStatsDroite)
        .Field("ChiffreBestStatsDroite", &V::ChiffreBestStatsDroite)
        .Field("BadgeImage", &V::BadgeImage)
        .Field("BadgeObject", &V::BadgeObject)
        .Method("OnContinuerButton", &V::OnContinuerButton);
}

}  // namespace norvane
