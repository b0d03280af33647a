/*
 * Prepares the stored preferences at launch and then moves on to the next scene. Awake settles
 * language and quality, and InitialisationPrefs resets the per-launch values, writes the full
 * defaults on a first launch and loads the texts. The record writer stands outside the class
 * because starting a new campaign uses it too.
 */
#include "foundation/Initialisation.h"

#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/StatsModes.h"
#include "platform/SceneManager.h"

namespace norvane {
namespace {

// Star objective of story battle N at index N - 1: a turn limit, 0 = lose no unit.
constexpr int kObjectifsEtoile[13] = {0, 13, 12, 0, 9, 12, 0, 0, 9, 25, 0, 11, 0};

}  // namespace

// Overwrites kills, losses and turns for thirteen battles from premiere on: 101 covers 101 to 113.
void EcrireRecordsBatailles(int premiere) {
    const std::string prefixe = "Campagne1_Bataille_";
    for (int n = premiere; n < premiere + 13; ++n)
        SolidPlayerPrefs::SetInt(prefixe + std::to_string(n) + "_unitesTuees", kRecordTueesInitial);
    for (int n = premiere; n < premiere + 13; ++n)
        SolidPlayerPrefs::SetInt(prefixe + std::to_string(n) + "_unitesPerdues", kRecordPerduesInitial);
    for (int n = premiere; n < premiere + 13; ++n)
        SolidPlayerPrefs::SetInt(prefixe + std::to_string(n) + "_tours", kRecordToursInitial);
}

// The returned spellings are stored as they stand under "Langue", so their irregular case and
// accents are part of the saved data.
std::string_view Initialisation::LangueDuSysteme(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::English:
            return "english";
        case SystemLanguage::French:
            return "francais";
        case SystemLanguage::Spanish:
            return "Espanol";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Russian:
            return "Russe";
        // Only the generic value: simplified and traditional Chinese fall back to English.
        case SystemLanguage::Chinese:
            return "Chinois";
        case SystemLanguage::Portuguese:
            return "Portugais";
        case SystemLanguage::Italian:
            return "Italien";
        case SystemLanguage::Danish:
            return "Danois";
        case SystemLanguage::Dutch:
            return "Dutch";
        case SystemLanguage::Turkish:
            return "Turque";
        // A system language without its own entry starts the game in English.
        default:
            return "english";
    }
}

void Initialisation::Awake() {
    // Written only when absent, so a language already chosen survives later launches; the quality
    // below follows the same rule.
    if (!SolidPlayerPrefs::HasKey("Langue"))
        SolidPlayerPrefs::SetString("Langue", LangueDuSysteme(engine::Device::systemLanguage()));
    if (!SolidPlayerPrefs::HasKey("Qualite")) SolidPlayerPrefs::SetInt("Qualite", 0);
    // Applied at every launch, whether the level was just written or stored earlier.
    engine::Device::SetQualityLevel(SolidPlayerPrefs::GetInt("Qualite", 0));
    InitialisationPrefs();
}

void Initialisation::InitialisationPrefs() {
    // This value, "dernierTour" and "BlurCamera" are reset at every launch, not just the first.
    SolidPlayerPrefs::SetInt("VersionTravail", 0);
    DejaLance = SolidPlayerPrefs::GetString("FirstTime", "");
    SolidPlayerPrefs::SetInt("dernierTour", 0);
    // The mark is read before the defaults are written, because writing them sets it.
    if (DejaLance.empty()) EcrireValeursPremierLancement();
    SolidPlayerPrefs::SetInt("BlurCamera", 0);
    // No Save: the store flushes on quit, and nothing here is worth a disk sync at every launch.
    Localisation::ChargementLangue();
    // Comes last, after the preferences and the texts are ready for the next scene.
    engine::SceneManager::LoadScene(SceneSuivante);
}

void Initialisation::EcrireValeursPremierLancement() {
    SolidPlayerPrefs::SetInt("TypeJeu", 0);
    SolidPlayerPrefs::SetInt("ClassePersonnage", 0);
    SolidPlayerPrefs::SetInt("Personnage_TypeJeu0", 13);
    // Zero stands for no campaign started; a new campaign puts the first story battle's number
    // here.
    SolidPlayerPrefs::SetInt("Campagne1", 0);
    SolidPlayerPrefs::SetInt("DerniereBatailleJoueeCampagne1", 0);
    // From now on launches skip this method, which keeps progress and options from being
    // overwritten.
    SolidPlayerPrefs::SetString("FirstTime", "done");
    SolidPlayerPrefs::SetInt("FirstTimeFichePerso", 1);
    SolidPlayerPrefs::SetInt("SurbrillanceAI", 0);

    const std::string prefixe = "Campagne1_Bataille_";
    // The table starts at 0 and battles at 1: battle 2 reads entry 1 and gets a limit of 13 turns.
    for (int n = 1; n <= 13; ++n)
        SolidPlayerPrefs::SetInt(prefixe + std::to_string(n) + "_ObjEtoile", kObjectifsEtoile[n - 1]);
    for (int n = 1; n <= 13; ++n) SolidPlayerPrefs::SetInt(prefixe + std::to_string(n) + "_Etoile", 0);
    // Story battles 1 to 13, then bonus battles 101 to 113. Objectives and stars above exist for
    // the story alone.
    EcrireRecordsBatailles(1);
    EcrireRecordsBatailles(101);

    StatsModes::RecordsVides();

    // Starting values for the options, with effects at full volume and "Volume" at half; later
    // choices stay because this block is not run again.
    SolidPlayerPrefs::SetInt("Musique", 1);
    SolidPlayerPrefs::SetFloat("VolumeSons", 1.0f);
    SolidPlayerPrefs::SetFloat("Volume", 0.5f);
    SolidPlayerPrefs::SetInt("CameraSuiviAI", 1);
    SolidPlayerPrefs::SetInt("ShakeCamera", 0);
    SolidPlayerPrefs::SetInt("BlurCamera", 0);
    SolidPlayerPrefs::SetInt("MouvementsAI", 1);
    SolidPlayerPrefs::SetInt("Advisor", 1);
}

}  // namespace norvane
