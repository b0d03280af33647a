/*
 * AfficheBataille clears the board, fills in what is known locally and then starts a routine for
 * the online figures. That routine shows the player's records, then takes kills, losses and turns
 * one after another, each asking the service for an average and a best. The first missing number
 * ends the whole sequence. MonNumeroBataille ties the parts together: the display sets it, and the
 * requests, the record lookups and Play read it.
 */
#include "campaign/UICampagne1_TableauBataille.h"

#include <cmath>
#include <cstdlib>

#include "battle/flow/Support_Scenes.h"
#include "campaign/BatailleCampagne.h"
#include "foundation/Localisation.h"
#include "foundation/ScenesDuJeu.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/Analytics_Norvane.h"
#include "text/TextSlots.h"
#include "ui/widgets/BoutonSceneAttendue.h"
#include "units/AudioManager.h"

namespace norvane {

using B = UICampagne1_TableauBataille;

namespace {

// An unset reference is skipped, so a scene may leave out any of these objects.
void Montre(const engine::Ref<engine::SceneObject>& o, bool visible) {
    if (engine::SceneObject* s = o.get()) s->SetActive(visible);
}

void Ecrit(const engine::Ref<engine::Text>& t, std::string texte) {
    if (engine::Text* p = t.get()) p->SetText(std::move(texte));
}

void Image(const engine::Ref<engine::Image>& image, const std::vector<std::string>& liste, int index) {
    engine::Image* i = image.get();
    if (!i) return;
    // An index outside the list keeps the picture already shown.
    if (index < 0 || index >= static_cast<int>(liste.size())) {
        engine::Log::Warning("UICampagne1_TableauBataille: no picture " + std::to_string(index) +
                             " in a list of " + std::to_string(liste.size()));
        return;
    }
    i->SetSprite(liste[static_cast<std::size_t>(index)]);
}

// A record that was never written reads as 0.
int Record(int n, const char* suffixe) {
    return SolidPlayerPrefs::GetInt(CleBataille(n, suffixe), 0);
}

}  // namespace

// One of the three online statistics: its name, its best, its texts, indicators and shields. Kills are
// better when more, losses and turns when fewer.
struct B::Statistique {
    int sens;
    // Appended to the battle's service name, whereas the next field is the suffix of the player's
    // local record.
    const char* suffixe;
    const char* record;
    // The request that returns the best: "max" where more is better, "min" where fewer is.
    const char* meilleur;
    // Pointers to members rather than to objects, so a single static table serves whichever board
    // runs the routine.
    engine::Ref<engine::Text> B::*moyenneTexte;
    engine::Ref<engine::Text> B::*meilleurTexte;
    engine::Ref<engine::SceneObject> B::*chargementMoyenne;
    engine::Ref<engine::SceneObject> B::*chargementMeilleur;

    bool Atteint(double recordJoueur, double valeur) const {
        // Equality counts as reached in both directions: 12 turns against a value of 12 earns the
        // shield.
        return sens == kSensTuees ? recordJoueur >= valeur : recordJoueur <= valeur;
    }
};

std::string B::GetNom(int NumBataille) {
    // Battle 103 becomes "map3b", which keeps it apart from story battle 3, "map3".
    if (EstBatailleBonus(NumBataille)) return "map" + std::to_string(NumBataille - kDecalageBonus) + "b";
    return "map" + std::to_string(NumBataille);
}

// On false both output numbers are left untouched. The last bonus battle is tested before the
// general bonus case because its title has a slot of its own outside the computed series.
bool B::GetNomBataille(int NumBataille, int& titre, int& introduction) {
    if (NumBataille >= kPremiereBatailleHistoire && NumBataille <= kDerniereBatailleHistoire)
        titre = TextSlots::kStoryBattleTitles[static_cast<std::size_t>(NumBataille - 1)];
    else if (NumBataille == kDerniereBatailleBonus)
        titre = TextSlots::kBonusBattle113Title;
    else if (EstBatailleBonus(NumBataille))
        titre = TextSlots::kBonusBattleTitles + 2 * (NumBataille - kPremiereBatailleBonus);
    else
        return false;
    // An introduction directly follows its title, hence the step of 2 between bonus titles: the
    // second bonus battle has its title at base + 2 and its introduction at base + 3.
    introduction = titre + 1;
    return true;
}

double B::Arrondi(double valeur) {
    // Ties go to the even tenth: 0.25 gives 2.5, then 2, so 0.2, while 0.75 gives 7.5, then 8, so
    // 0.8.
    return engine::NumberFormat::RoundHalfEven(valeur * 10.0) / 10.0;
}

std::string B::Texte(double valeur) {
    // Working in whole tenths avoids printing binary fractions; llround removes any error left by
    // the division in Arrondi.
    const long long dixiemes = std::llround(Arrondi(valeur) * 10.0);
    const long long a = std::llabs(dixiemes);
    // The sign is written separately because -5 / 10 is 0 in integers: -0.5 would otherwise lose
    // its minus.
    std::string texte = (dixiemes < 0 ? "-" : "") + std::to_string(a / 10);
    if (a % 10 != 0) texte += "." + std::to_string(a % 10);
    return texte;
}

void B::AfficheBataille(int NumBataille) {
    // Zero or a negative number leaves the board, and any sequence still running, as they are.
    if (NumBataille <= 0) return;
    // A sequence still running would rate another battle's records against these statistics.
    sequence_.Stop();
    // The previous battle's figures are cleared first, since the new ones arrive late or may not
    // arrive at all.
    for (auto t : {&B::TexteTueesPlayer, &B::TextePerduesPlayer, &B::TexteToursPlayer}) Ecrit(this->*t, "-");
    for (auto t : {&B::TexteTueesAverage, &B::TexteTueesBest, &B::TextePerduesAverage, &B::TextePerduesBest,
                   &B::TexteToursAverage, &B::TexteToursBest})
        Ecrit(this->*t, "");
    for (auto l : {&B::Loading1, &B::Loading2, &B::Loading3, &B::Loading4, &B::Loading5, &B::Loading6})
        Montre(this->*l, true);

    // From here on the bounded number counts, not the argument; the requests and Play use it as
    // well.
    const int n = BornerBataille(NumBataille);
    MonNumeroBataille = n;
    int titre = 0, introduction = 0;
    if (GetNomBataille(n, titre, introduction)) {
        Ecrit(TexteNomBataille, Localisation::Ltxt[titre]);
        Ecrit(TexteBataille, Localisation::Ltxt[introduction]);
    }

    // Bonus numbers lie above the story range, so one comparison separates the two kinds.
    const bool histoire = n <= kDerniereBatailleHistoire;
    if (histoire) {
        const int niveau = NiveauDeBataille(n);
        if (engine::Image* portrait = MonCendor.get()) {
            // Switched on again here because showing a bonus battle switches it off.
            portrait->object()->SetActive(true);
            const engine::Camera* cam = engine::Camera::main();
            // The portraits come from a component on the main camera; without it the current
            // sprite stays.
            const Support_Scenes* scenes = cam ? cam->GetComponent<Support_Scenes>() : nullptr;
            if (scenes) portrait->SetSprite(scenes->GetMaVignetteCendor(niveau));
        }
        Montre(MonBoutonCendor, true);
        Ecrit(MonNiveauCendor, std::to_string(niveau));
        // Written for story battles only; a bonus battle leaves the stored level alone.
        SolidPlayerPrefs::SetInt("NiveauPersonnageFiche", niveau);
        Image(MonBackgroundBataille, BackgroundBataille, n - 1);
        Image(MaCarteBataille, CarteBataille, n - 1);
    } else {
        if (engine::Image* portrait = MonCendor.get()) portrait->object()->SetActive(false);
        Montre(MonBoutonCendor, false);
        // Battle 104 takes entry 3 of the bonus backgrounds and entry 3 of the map list, the same
        // map as story battle 4.
        Image(MonBackgroundBataille, BackgroundBatailleBonus, n - kPremiereBatailleBonus);
        Image(MaCarteBataille, CarteBataille, n - kPremiereBatailleBonus);
    }

    Montre(BaseEtoile, histoire);
    if (histoire) {
        const bool owned = Record(n, "_Etoile") == 1;
        Montre(Etoile, owned);
        Montre(PanelInfosEtoile, !owned);
        // One number holds both the kind of objective and its limit: 0 asks for no loss, 13 for a
        // win within 13 turns.
        const int objectif = Record(n, "_ObjEtoile");
        Montre(TypePertes, objectif == 0);
        Montre(TypeTours, objectif != 0);
        if (objectif != 0) {
            Ecrit(TexteTypeTours, std::to_string(objectif));
            Ecrit(TexteDescriptionEtoile, Localisation::Ltxt[TextSlots::kStarTurnsBefore] +
                                              std::to_string(objectif) +
                                              Localisation::Ltxt[TextSlots::kStarTurnsAfter]);
        } else {
            Ecrit(TexteDescriptionEtoile, Localisation::Ltxt[TextSlots::kStarNoLoss]);
        }
    }
    EtatJouer();
    // Started last, once the battle number is set; the handle is kept so that the next display can
    // stop it.
    sequence_ = StartRoutine(EventStatsBatailles());
}

void B::EtatJouer() {
    engine::Button* jouer = MonBoutonJouer.get();
    const bool present = SceneDuJeu(CleBataille(MonNumeroBataille));
    // The board's own state comes back once the battle exists: nothing else locks Play.
    if (jouer && present) jouer->SetInteractable(true);
    BoutonSceneAttendue::Etat(jouer, BadgeJouer.get(), present);
}

void B::ClickMoi() {
    const std::string bataille = CleBataille(MonNumeroBataille);
    const std::string cinematique = CleBataille(MonNumeroBataille, "_Cinematique");
    // The battle itself must exist, even if its cinematic does, so that the cinematic is not
    // started without a battle to follow.
    if (!SceneDuJeu(bataille)) {
        engine::Log::Warning("UICampagne1_TableauBataille: \"" + bataille +
                             "\" is not yet a scene of the game");
        return;
    }
    engine::SceneManager::LoadScene(SceneDuJeu(cinematique) ? cinematique : bataille);
}

void B::SetMonBouclierStat(int sens, int bouclier) {
    using Niveaux = engine::Ref<engine::SceneObject> B::*;
    const Niveaux* niveaux = nullptr;
    static constexpr Niveaux kTuees[] = {&B::BouclierTueesNv0, &B::BouclierTueesNv1, &B::BouclierTueesNv2};
    static constexpr Niveaux kPerdues[] = {&B::BouclierPerduesNv0, &B::BouclierPerduesNv1,
                                           &B::BouclierPerduesNv2};
    static constexpr Niveaux kTours[] = {&B::BouclierToursNv0, &B::BouclierToursNv1, &B::BouclierToursNv2};
    if (sens == kSensTuees)
        niveaux = kTuees;
    else if (sens == kSensPertes)
        niveaux = kPerdues;
    else if (sens == kSensTours)
        niveaux = kTours;
    // Checked before anything is hidden, so an unknown statistic or level keeps the shield now on
    // show.
    if (!niveaux || bouclier < 0 || bouclier > 2) return;
    for (int i = 0; i < 3; ++i) Montre(this->*niveaux[i], false);
    Montre(this->*niveaux[bouclier], true);
    // Level 0 makes no sound here; EventStatsBatailles plays its sound once for all three
    // statistics.
    if (bouclier == 1) AudioManager::PlaySound(SonBouclierNV1);
    if (bouclier == 2) AudioManager::PlaySound(SonBouclierNV2);
}

engine::Routine B::Interroge(std::string f, std::string nom, std::optional<double>* valeur) {
    *valeur = std::nullopt;
    // A failed request (the web service's failure rule) is, for the board, a reply that is not a number.
    co_await Analytics_Norvane::Requete(std::move(f), std::move(nom), [valeur](const WebReply& r) {
        // A failed request leaves the value empty, so callers need a single test for both kinds of
        // failure.
        if (r.ok) *valeur = Analytics_Norvane::MonParse(r.text);
    });
}

// suite stays false until the last step, so every early exit tells the caller to stop the
// sequence.
engine::Routine B::EtapesStatistique(const Statistique& s, bool* suite) {
    *suite = false;
    std::optional<double> moyenne, meilleur;
    // For the kills of battle 3 this asks for the average of "map3_tuees".
    co_await Interroge("average", GetNom(MonNumeroBataille) + s.suffixe, &moyenne);
    if (!moyenne) co_return;
    co_await Interroge(s.meilleur, GetNom(MonNumeroBataille) + s.suffixe, &meilleur);
    // Both replies are in by now, so the waits below only pace the display.
    Ecrit(this->*s.moyenneTexte, Texte(*moyenne));
    Montre(this->*s.chargementMoyenne, false);
    co_await engine::WaitSeconds{kDelaiValeur};
    // A kill record below 1 means no result yet, so there is nothing to rate and no pause for a
    // shield.
    if (Record(MonNumeroBataille, "_unitesTuees") >= 1) {
        // The comparison uses the rounded average, as the player sees it: an average of 11.96
        // turns shows as 12, and a record of 12 meets it.
        if (s.Atteint(Record(MonNumeroBataille, s.record), Arrondi(*moyenne))) SetMonBouclierStat(s.sens, 1);
        co_await engine::WaitSeconds{kDelaiBouclier};
    }
    // The average that came in stays shown; the best that did not ends the sequence.
    if (!meilleur) co_return;
    Ecrit(this->*s.meilleurTexte, Texte(*meilleur));
    Montre(this->*s.chargementMeilleur, false);
    co_await engine::WaitSeconds{kDelaiValeur};
    // Level 2 replaces the level 1 shield, since SetMonBouclierStat hides the others first.
    if (Record(MonNumeroBataille, "_unitesTuees") > 0 &&
        s.Atteint(Record(MonNumeroBataille, s.record), Arrondi(*meilleur)))
        SetMonBouclierStat(s.sens, 2);
    *suite = true;
}

engine::Routine B::EventStatsBatailles() {
    const int n = MonNumeroBataille;
    const int tentatives = Record(n, "_Nbr_Tentatives");
    const int victoires = Record(n, "_BatailleGagnee");
    // Defeats are not read from a record of their own: 5 attempts with 2 victories show 3.
    Ecrit(Nbr_Defaites, std::to_string(tentatives - victoires));
    Ecrit(Nbr_Victoires, std::to_string(victoires));
    // Shields fall back to level 0 before any rating, so none earned in another battle remains.
    SetMonBouclierStat(kSensPertes, 0);
    SetMonBouclierStat(kSensTuees, 0);
    SetMonBouclierStat(kSensTours, 0);
    if (Record(n, "_unitesTuees") != 0) {
        Ecrit(TexteTueesPlayer, std::to_string(Record(n, "_unitesTuees")));
        Ecrit(TextePerduesPlayer, std::to_string(Record(n, "_unitesPerdues")));
        Ecrit(TexteToursPlayer, std::to_string(Record(n, "_tours")));
        AudioManager::PlaySound(SonBouclierNV0);
    } else {
        for (auto t : {&B::TexteTueesPlayer, &B::TextePerduesPlayer, &B::TexteToursPlayer})
            Ecrit(this->*t, "-");
    }
    // Loading6 stands beside the turns average and Loading5 beside the turns best.
    static const Statistique kStatistiques[] = {
        {kSensTuees, "_tuees", "_unitesTuees", "max", &B::TexteTueesAverage, &B::TexteTueesBest, &B::Loading1,
         &B::Loading2},
        {kSensPertes, "_perdues", "_unitesPerdues", "min", &B::TextePerduesAverage, &B::TextePerduesBest,
         &B::Loading3, &B::Loading4},
        {kSensTours, "_tours", "_tours", "min", &B::TexteToursAverage, &B::TexteToursBest, &B::Loading6,
         &B::Loading5},
    };
    // Strictly one at a time: the losses are not requested until the kills have been shown and
    // rated.
    for (const Statistique& s : kStatistiques) {
        bool suite = false;
        co_await EtapesStatistique(s, &suite);
        if (!suite) co_return;
    }
}

}  // namespace norvane
