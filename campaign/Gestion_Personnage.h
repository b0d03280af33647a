// The campaign hero's character: level, development points, eight stepped stats, three abilities of two
// ranks, one stored snapshot per level, and the set-up of the hero's battle unit from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class Unit;

class Gestion_Personnage : public engine::Component {
  public:
    // The field order is the one scene files bind.
    engine::Ref<Unit> Personnage;
    int TypeJeu = 0;
    int ClassePersonnage = 0;
    int MeilleurNiveau = 13;
    std::string Pref;
    int Personnage_NiveauPersonnage = 0;
    int Personnage_TypePersonnage = 0;
    int Personnage_value = 0;
    int MaxPV_ValeurInitiale = 0;
    std::vector<int> MaxPV_Steps = std::vector<int>(3);
    std::vector<int> MaxPV_Valeurs = std::vector<int>(3);
    bool Personnage_monture = false;
    int MVT_ValeurInitiale = 0;
    std::vector<int> MVT_Steps = std::vector<int>(2);
    std::vector<int> MVT_Valeurs = std::vector<int>(2);
    int MaxPortee_ValeurInitiale = 0;
    std::vector<int> MaxPortee_Steps = std::vector<int>(2);
    std::vector<int> MaxPortee_Valeurs = std::vector<int>(2);
    int Personnage_sight = 0;
    int AttackPerTurn_ValeurInitiale = 0;
    std::vector<int> AttackPerTurn_Steps = std::vector<int>(2);
    std::vector<int> AttackPerTurn_Valeurs = std::vector<int>(2);
    int CounterPerTurn_ValeurInitiale = 0;
    std::vector<int> CounterPerTurn_Steps = std::vector<int>(2);
    std::vector<int> CounterPerTurn_Valeurs = std::vector<int>(2);
    float Force_ValeurInitiale = 0;
    std::vector<int> Force_Steps = std::vector<int>(4);
    std::vector<int> Force_Valeurs = std::vector<int>(4);
    float Regeneration_ValeurInitiale = 0;
    std::vector<int> Regeneration_Steps = std::vector<int>(2);
    std::vector<int> Regeneration_Valeurs = std::vector<int>(2);
    float Armure_ValeurInitiale = 0;
    std::vector<int> Armure_Steps = std::vector<int>(2);
    std::vector<int> Armure_Valeurs = std::vector<int>(2);
    int Nbr_Pts_Perso = 0;
    // The one list both ability queries hand out, refilled at each call.
    std::vector<int> Personnage_ComptencesID;
    int Competence1_Step1_ID = 0;
    int Competence1_Step1_Valeur = 0;
    int Competence1_Step2_ID = 0;
    int Competence1_Step2_Valeur = 0;
    int Competence2_Step1_ID = 0;
    int Competence2_Step1_Valeur = 0;
    int Competence2_Step2_ID = 0;
    int Competence2_Step2_Valeur = 0;
    int Competence3_Step1_ID = 0;
    int Competence3_Step1_Valeur = 0;
    int Competence3_Step2_ID = 0;
    int Competence3_Step2_Valeur = 0;

    static constexpr int kPremierNiveau = 13;
    static constexpr int kDernierNiveau = 1;

    // On a unit: loads the hero of the battle and sets the unit up; elsewhere the hero the sheet shows.
    void Start() override;

    bool AccesPersonnage();
    void ChargementPrefsPersonnage(int lvl);
    void EnregistrementPrefsPersonnage();
    void InitialisationPrefsPersonnage1();
    void SuppressionPrefsPersonnage1();
    void ResetCampagne1();
    void Setup_Personnage();
    void Setup_Unit_Ability(std::vector<int>& MonabilityIDList);

    int Get_NiveauPersonnage() const { return Personnage_NiveauPersonnage; }
    void Set_NiveauPersonnage(int NiveauPersonnage) { Personnage_NiveauPersonnage = NiveauPersonnage; }
    int Get_ValuePersonnage() const { return Personnage_NiveauPersonnage; }
    int Get_Pts_Dev() const { return Nbr_Pts_Perso; }
    void Set_Pts_Dev(int change) { Nbr_Pts_Perso += change; }
    void Reset_Pts_Dev() { Nbr_Pts_Perso = 0; }
    bool Get_Personnage_monture() const { return Personnage_monture; }
    void Set_Personnage_monture(bool monture) { Personnage_monture = monture; }
    int Get_Personnage_sight() const { return Personnage_sight; }
    void Set_Personnage_sight(int sight) { Personnage_sight = sight; }

    float Get_Force_ValeurInitiale() const { return Force_ValeurInitiale; }
    float Get_Force_Bonus() const;
    int Get_Force_Borne() const;
    float Get_Personnage_damage() const;
    void Changement_Personnage_damage(int changement);

    int Get_HPPersonnage_ValeurInitiale() const { return MaxPV_ValeurInitiale; }
    int Get_HPPersonnage_Bonus() const;
    int Get_HPPersonnage_Borne() const;
    float Get_defaultHPPersonnage() const;
    void Changement_defaultHPPersonnage(int changement);

    int Get_MVT_ValeurInitiale() const { return MVT_ValeurInitiale; }
    int Get_MVT_Bonus() const;
    int Get_MVT_Borne() const;
    int Get_Personnage_moveRange() const;
    void Changement_Personnage_moveRange(int changement);

    int Get_MaxPortee_ValeurInitiale() const { return MaxPortee_ValeurInitiale; }
    int Get_MaxPortee_Bonus() const;
    int Get_Personnage_attackRange() const;
    void Changement_Personnage_attackRange(int changement);

    int Get_AttackPerTurn_ValeurInitiale() const { return AttackPerTurn_ValeurInitiale; }
    int Get_AttackPerTurn_Bonus() const;
    int Get_AttackPerTurn_Borne() const;
    int Get_Personnage_attackPerTurn() const;
    void Changement_Personnage_attackPerTurn(int changement);

    int Get_CounterPerTurn_ValeurInitiale() const { return CounterPerTurn_ValeurInitiale; }
    int Get_CounterPerTurn_Bonus() const;
    int Get_CounterPerTurn_Borne() const;
    int Get_Personnage_counterPerTurn() const;
    void Changement_Personnage_counterPerTurn(int changement);

    float Get_Regeneration_ValeurInitiale() const { return Regeneration_ValeurInitiale; }
    float Get_Regeneration_Bonus() const;
    int Get_Regeneration_Borne() const;
    float Get_Personnage_HPPerTurn() const;
    void Changement_Personnage_HPPerTurn(int changement);

    float Get_Armure_ValeurInitiale() const { return Armure_ValeurInitiale; }
    float Get_Armure_Bonus() const;
    float Get_Personnage_Armure() const;
    void Changement_Personnage_Armure(int changement);

    // Six ownership flags: ability 1 rank 1, ability 1 rank 2, then abilities 2 and 3.
    const std::vector<int>& Get_Personnage_Competences();
    // The ids the owned ranks grant, in the same order.
    std::vector<int>& GetPersonnageCompetencesList();
    void Set_Personnage_Competences(int NumComp, int RangComp, int Value);
    int InverseValueComp(int Value) const { return Value == 0 ? 1 : 0; }

    // The key of the best level, and of one snapshot key of a level.
    std::string CleMeilleurNiveau();
    std::string CleSnapshot(int lvl, std::string_view suffix);
    // The suffixes of a level's snapshot, in the order they are written.
    static std::vector<std::string> SuffixesSnapshot();

  private:
    struct Stat;
    static const Stat& StatOf(int which);
    static int Bonus(const std::vector<int>& steps, const std::vector<int>& valeurs);
    int BonusOf(const Stat& s) const;
    int Borne(const Stat& s) const;
    void Changement(const Stat& s, int changement);
    // Step flags read from a stored snapshot: any non-zero flag is set, only the highest one is kept.
    bool NettoyageSteps();
    const std::string& Prefixe();
};

}  // namespace norvane
