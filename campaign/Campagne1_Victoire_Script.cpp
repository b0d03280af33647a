/*
 * Plays the victory screen after a campaign battle. Start loads the last battle's results, dresses
 * the scene for the hero's level at that battle and settles the star; the Presentation routine
 * then validates a newest battle, shows the figures and records, and animates the level change.
 * Nouvelle() separates a first win of the newest story battle from a replay and decides both the
 * routine's path and the scene that ClickMoi loads. Bonus battles are neither validated nor given
 * stars, but they do keep records. Update only moves the object while the shake lasts.
 */
#include "campaign/Campagne1_Victoire_Script.h"

#include <cmath>

#include "campaign/BatailleCampagne.h"
#include "campaign/Deblocage.h"
#include "foundation/Initialisation.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/Norvane_GameServices.h"
#include "services/SocialNetworks.h"
#include "text/Placeholders.h"
#include "text/TextSlots.h"
#include "ui/widgets/UIsons.h"
#include "units/AudioManager.h"

namespace norvane {

using V = Campagne1_Victoire_Script;

namespace {

constexpr int kAchievementToutesEtoiles = 16;
constexpr int kSonCoup = 2;
constexpr int kSonNiveau = 3;
constexpr float kHauteurXP = 32.0f;

void Montre(const engine::Ref<engine::SceneObject>& o, bool visible = true) {
    if (engine::SceneObject* s = o.get()) s->SetActive(visible);
}

void Ecrit(const engine::Ref<engine::Text>& champ, std::string texte) {
    if (engine::Text* t = champ.get()) t->SetText(std::move(texte));
}

std::string Lu(const engine::Ref<engine::Text>& champ) {
    const engine::Text* t = champ.get();
    return t ? t->text : std::string();
}

void Declenche(const engine::Ref<engine::Animator>& a, std::string_view trigger) {
    if (engine::Animator* animator = a.get()) animator->SetTrigger(trigger);
}

}  // namespace

// The qualified name reaches the free function; without it the method would call itself.
int V::NumeroBataille(std::string_view Bataille) { return norvane::NumeroBataille(Bataille); }

int V::GetNiveau(std::string_view Bataille) {
    const int n = NumeroBataille(Bataille);
    // Levels fall as the story advances: battle 1 is level 13 and battle 13 is level 1. Bonus
    // battles and unknown names take level 13.
    return n > 0 ? NiveauDeBataille(n) : kDerniereBatailleHistoire;
}

std::string V::GetNomBataille(std::string_view Bataille) {
    const int n = NumeroBataille(Bataille);
    return n > 0 ? Localisation::Ltxt[TextSlots::kStoryBattleTitles[static_cast<std::size_t>(n - 1)]] : std::string();
}

std::string V::TexteDuree(float secondes) {
    // NaN fails both comparisons, so isfinite has to catch it before the conversions to int below.
    if (!std::isfinite(secondes) || secondes < 0.0f || secondes > kDureeMax) {
        engine::Log::Warning("Campagne1_Victoire_Script: stored battle time " + std::to_string(secondes) +
                             " is not a battle's length, shown as 0");
        secondes = 0.0f;
    }
    // Both parts are cut to whole numbers: 125.7 gives 2 min 5 sec.
    const int minutes = static_cast<int>(secondes / 60.0f);
    const int reste = static_cast<int>(std::fmod(secondes, 60.0f));
    return Localisation::Ltxt[TextSlots::kBattleDuration] + " : " + std::to_string(minutes) + " min " +
           std::to_string(reste) + " sec";
}

void V::Start() {
    Ecrit(MonUnitesTuees, std::to_string(SolidPlayerPrefs::GetInt("DerniereC1BatailleUT", 0)));
    Ecrit(MonUnitesPerdues, std::to_string(SolidPlayerPrefs::GetInt("DerniereC1BatailleUP", 0)));
    Ecrit(MonTours, std::to_string(SolidPlayerPrefs::GetInt("dernierTour", 0)));
    Ecrit(MonDuree, TexteDuree(SolidPlayerPrefs::GetFloat("DerniereC1BatailleTPS", 0.0f)));

    MaBataille = SolidPlayerPrefs::GetString("DerniereBatailleC1", MaBataille);
    histoire_ = NumeroBataille(MaBataille) > 0;
    Ecrit(MonTexteBataille, GetNomBataille(MaBataille));
    MonNiveauInitial = GetNiveau(MaBataille);
    // Read before the unlocking lowers it, so the whole visit tells the newest battle from a replay.
    MeilleurNiveau = SolidPlayerPrefs::GetInt("Personnage_TypeJeu0_MeilleurNiveau", 0);

    // The bar's width in the scene stands for level 13; it must be taken before Niveau resizes the
    // bar.
    if (engine::Image* bar = MesXP.get())
        if (auto* rect = bar->GetComponent<engine::RectTransform>()) MesXPcpc = rect->sizeDelta.x;
    nouveauNiveau_ = MonNiveauInitial;
    Niveau(MonNiveauInitial);

    for (const auto& modele : MesCendor) Montre(modele, false);
    if (engine::SceneObject* modele = Modele(MonNiveauInitial)) {
        modele->SetActive(true);
        anim = modele->GetComponent<engine::Animator>();
    }
    // The three ranges cover each level once: 9 to 13 are battles 1 to 5, 4 to 8 battles 6 to 10,
    // and 1 to 3 battles 11 to 13.
    Montre(MaPretresseNV3, MonNiveauInitial >= 9);
    Montre(MaPretresseNV2, MonNiveauInitial >= 4 && MonNiveauInitial <= 8);
    Montre(MaPretresseNV1, MonNiveauInitial <= 3);

    if (engine::Camera* camera = engine::Camera::main()) MonUIsons = camera->GetComponent<UIsons>();
    if (!MonUIsons) engine::Log::Error("Campagne1_Victoire_Script: no UIsons on the main camera, no interface sounds");
    if (!MonDeblocage) engine::Log::Error("Campagne1_Victoire_Script: no Deblocage, the battle cannot be validated");

    MonNumBataille = SolidPlayerPrefs::GetInt("NumeroDerniereBatailleJouee", 0);
    // Cleared before Etoile, which sets it again only for a star won now; Presentation reads it
    // for the particles and sound.
    SolidPlayerPrefs::SetInt("Nouvelle_Etoile", 0);
    Etoile();
    StartRoutine(Presentation());
}

void V::Etoile() {
    // Stars belong to the story battles: a bonus battle, or a number that is no story battle, has none.
    if (!histoire_ || MonNumBataille < 1 || MonNumBataille > kDerniereBatailleHistoire) return;
    const std::string cle = CleBataille(MonNumBataille, "_Etoile");
    if (SolidPlayerPrefs::GetInt(cle, 0) != 0) {
        Montre(EtoileAllumee);
        return;
    }
    const int objectif = SolidPlayerPrefs::GetInt(CleBataille(MonNumBataille, "_ObjEtoile"), 0);
    // Objective 0 asks for a win without losses; any other is a turn limit, so with 8 a win in 8
    // turns earns the star and one in 9 does not.
    const bool atteint = objectif == 0 ? SolidPlayerPrefs::GetInt("DerniereC1BatailleUP", 0) == 0
                                       : SolidPlayerPrefs::GetInt("dernierTour", 0) <= objectif;
    if (!atteint) return;
    SolidPlayerPrefs::SetInt(cle, 1);
    SolidPlayerPrefs::SetInt("Nouvelle_Etoile", 1);
    Norvane_GameServices::Unlock_Simple_Achievement(MonNumBataille);
    // The star just stored counts here, so the loop has to come after SetInt; the first missing
    // star ends the method.
    for (int n = 1; n <= kDerniereBatailleHistoire; ++n)
        if (SolidPlayerPrefs::GetInt(CleBataille(n, "_Etoile"), 0) != 1) return;
    Norvane_GameServices::Unlock_Simple_Achievement(kAchievementToutesEtoiles);
}

// Compares each result with the best one stored for this battle. A better stored record is shown
// in its panel; otherwise, ties included, the result becomes the record and no panel is shown.
void V::Records() {
    struct Record {
        const char* suffix;
        int resultat;
        int initial;
        bool plusHaut;  // kills: the higher value is the record
        const engine::Ref<engine::SceneObject>& panel;
        const engine::Ref<engine::Text>& texte;
    };
    const Record records[] = {
        {"_unitesPerdues", SolidPlayerPrefs::GetInt("DerniereC1BatailleUP", 0), kRecordPerduesInitial, false,
         PanelRecordUnitesPerdues, MonRecordUnitesPerdues},
        {"_unitesTuees", SolidPlayerPrefs::GetInt("DerniereC1BatailleUT", 0), kRecordTueesInitial, true,
         PanelRecordUnitesTuees, MonRecordUnitesTuees},
        {"_tours", SolidPlayerPrefs::GetInt("dernierTour", 0), kRecordToursInitial, false, PanelRecordTours,
         MonRecordTours},
    };
    for (const Record& r : records) {
        // MaBataille is the scene name, so these keys match CleBataille's; the map's bonus buttons
        // read "_unitesTuees".
        const std::string cle = MaBataille + r.suffix;
        const int record = SolidPlayerPrefs::GetInt(cle, r.initial);
        // With a stored 3, losing 5 units shows the 3, while losing 3 or 2 replaces it; kills
        // compare the other way round.
        if (r.plusHaut ? record > r.resultat : record < r.resultat) {
            Ecrit(r.texte, std::to_string(record));
            Montre(r.panel);
        } else {
            SolidPlayerPrefs::SetInt(cle, r.resultat);
        }
    }
}

bool V::Nouvelle() const {
    // MeilleurNiveau keeps the value from before validation, so the answer is the same in
    // Presentation and in ClickMoi.
    return histoire_ && MeilleurNiveau == MonNiveauInitial;
}

engine::SceneObject* V::Modele(int niveau) const {
    if (niveau < 1 || niveau > static_cast<int>(MesCendor.size())) return nullptr;
    return MesCendor[static_cast<std::size_t>(niveau - 1)].get();
}

void V::Niveau(int niveau) {
    Ecrit(MonNiveauPesonnage, std::to_string(niveau));
    // The width is the level's share of 13: a 260 wide bar is 100 wide at level 5.
    if (engine::Image* bar = MesXP.get())
        if (auto* rect = bar->GetComponent<engine::RectTransform>())
            rect->sizeDelta =
                engine::Vector2(MesXPcpc * static_cast<float>(niveau) / kDerniereBatailleHistoire, kHauteurXP);
}

void V::Joue(const engine::AudioClipPtr& clip) {
    if (auto* source = GetComponent<engine::AudioSource>()) {
        source->clip = clip;
        source->Play();
    }
}

void V::SonInterface(int RefSon) {
    if (UIsons* sons = MonUIsons.get()) sons->SonInterface(RefSon);
}

engine::Routine V::Presentation() {
    using engine::WaitSeconds;
    co_await WaitSeconds{0.5f};

    Joue(AudioClipVictoire);
    Declenche(anim, "Victory");
    co_await WaitSeconds{1.0f};

    const bool nouvelle = Nouvelle();
    if (nouvelle && MonDeblocage) {
        // The returned level may lie outside 1 to 13; then the sheet level is not written here and
        // the hero model stays.
        nouveauNiveau_ = MonDeblocage->ValidationBataille(MaBataille);
        // A level without a hero (no hero, or one without snapshot) would send the sheet to an empty one.
        if (nouveauNiveau_ >= 1 && nouveauNiveau_ <= kDerniereBatailleHistoire)
            SolidPlayerPrefs::SetInt("NiveauPersonnageFiche", nouveauNiveau_);
        // At once: a map reopened before the end would otherwise skip the sheet with the point unpaid.
        SolidPlayerPrefs::Save();
    } else if (histoire_ && !nouvelle) {
        // No validation ran, so nouveauNiveau_ is still the initial level and maps back to the
        // replayed battle: level 9 is battle 5. The map reads this key on opening.
        SolidPlayerPrefs::SetInt("DerniereBatailleJoueeCampagne1", BatailleDuNiveau(nouveauNiveau_));
        SolidPlayerPrefs::Save();
    }
    if (engine::Text* titre = MonTexteBataille.get()) titre->object()->SetActive(true);
    co_await WaitSeconds{0.5f};

    Montre(TexteFelicitations);
    co_await WaitSeconds{0.25f};

    Montre(PanelUnitesTuees);
    Montre(PanelUnitesPerdues);
    Montre(PanelTours);
    Montre(PanelDuree);
    co_await WaitSeconds{0.25f};

    Records();
    if (SolidPlayerPrefs::GetInt("Nouvelle_Etoile", 0) == 1) {
        Montre(EtoileAllumee);
        Montre(ParticulesEtoileAllumee);
        AudioManager::PlaySound(SonNouvelleEtoile);
    }
    co_await WaitSeconds{1.5f};

    Joue(AudioClipPlatine);
    co_await WaitSeconds{0.5f};

    SonInterface(kSonCoup);
    Declenche(anim, "Hit");
    Declenche(Estradeanim, "Boom");
    Montre(FumeeEstrade);
    // The rest position has to be saved before shake becomes positive, because Update places the
    // object around it.
    originalPos = transform().localPosition();
    shake = kSecousse;
    AudioManager::PlaySound(BoisQuiCraque);
    if (nouvelle && MonNiveauInitial > 1) Declenche(Textanim, "Boom");
    if (nouvelle) {
        co_await WaitSeconds{1.5f};

        SonInterface(kSonNiveau);
        // Off then on, so the panel is activated afresh even if it was already visible.
        Montre(PanelNiveau, false);
        Montre(PanelNiveau);
        co_await WaitSeconds{0.25f};

        Montre(EffetNiveau);
        Niveau(nouveauNiveau_);
        const bool connu = nouveauNiveau_ >= 1 && nouveauNiveau_ <= kDerniereBatailleHistoire;
        if (!connu)
            engine::Log::Warning("Campagne1_Victoire_Script: no hero model for level " +
                                 std::to_string(nouveauNiveau_) + ", the model of level " +
                                 std::to_string(MonNiveauInitial) + " stays");
        const engine::Ref<engine::SceneObject> avant = Modele(MonNiveauInitial);
        const engine::Ref<engine::SceneObject> apres = connu ? Modele(nouveauNiveau_) : nullptr;
        // The smoke and swap are skipped when both levels share a model, when the new one has
        // none, and after battle 13.
        if (apres && apres != avant && MaBataille != CleBataille(kDerniereBatailleHistoire, "")) {
            Montre(FumeePersonnage);
            co_await WaitSeconds{0.25f};

            Montre(avant, false);
            Montre(apres);
            co_await WaitSeconds{0.5f};

            co_await WaitSeconds{0.25f};

            // 3 and 8 are the upper ends of the ranges in Start, so the priestess changes when the
            // level drops from 4 to 3 or from 9 to 8.
            if (nouveauNiveau_ == 3) {
                Montre(MaPretresseNV2, false);
                Montre(MaPretresseNV1);
                Montre(FumeePretresse);
            } else if (nouveauNiveau_ == 8) {
                Montre(MaPretresseNV3, false);
                Montre(MaPretresseNV2);
                Montre(FumeePretresse);
            }
            co_await WaitSeconds{1.0f};
        } else {
            co_await WaitSeconds{1.0f};
        }

        Montre(TexteBlabla1);
        co_await WaitSeconds{1.0f};
    } else {
        co_await WaitSeconds{1.0f};
    }

    Montre(BoutonSortie);
    // Writes out the records, which Records changed after the earlier save.
    SolidPlayerPrefs::Save();
}

void V::Update() {
    if (shake <= 0.0f) return;
    // The offset is at most half of shake, so the movement fades as shake runs down to 0.
    transform().SetLocalPosition(originalPos + engine::Random::insideUnitSphere() * (shake / 2.0f));
    shake -= engine::Time::deltaTime() * decreaseFactor;
}

void V::ClickMoi() {
    // Battle 13 is tested first, since its first win is also Nouvelle and would otherwise lead to
    // the hero sheet.
    if (MaBataille == CleBataille(kDerniereBatailleHistoire, ""))
        engine::SceneManager::LoadScene("Credits");
    else if (Nouvelle())
        engine::SceneManager::LoadScene("Personnage1");
    else
        engine::SceneManager::LoadScene("Campagne1");
}

// Takes the texts from the labels on screen, so the shared figures are those displayed; a missing
// label gives an empty string.
std::string V::TextePartage() const {
    std::string texte = Localisation::Ltxt[TextSlots::kShareCampaignVictory];
    texte = Remplacer(std::move(texte), "$param1", Lu(MonTexteBataille));
    texte = Remplacer(std::move(texte), "$param2", Lu(MonTours));
    texte = Remplacer(std::move(texte), "$param3", Lu(MonUnitesTuees));
    return Remplacer(std::move(texte), "$param4", Lu(MonUnitesPerdues));
}

void V::ClickBoutonFacebook() {
    SocialNetworks::ShareOnFacebook(TextePartage());
}

void V::ClickBoutonTwitter() {
    SocialNetworks::ShareOnTwitter(TextePartage());
}

}  // namespace norvane
