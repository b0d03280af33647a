// A battle unit: identity, base stats and the effective getters computed from them on demand, HP and AP,
// per-turn counters, statuses and the effects it carries.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/board/TileList.h"
#include "battle/flow/GateHold.h"
#include "platform/AudioClip.h"
#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector3.h"
#include "units/DurationCounter.h"
#include "units/Effect.h"
#include "units/UnitAbility.h"

namespace norvane {

class CameraControl;
class DataUnit;
class AttackInstance;
class ShootObject;
class SupportBatailles;
class Tile;
class UnitAnimation;
class UnitAudio;
class UnitOverlay;

class Unit : public engine::Component {
  public:
    using GobExploDestroyedHandler = engine::Event<Tile*>;
    using UnitHandler = engine::Event<Unit*>;

    static inline engine::Event<Tile*> onGobDestroyedE;
    static inline engine::Event<Unit*> onUnitDestroyedE;
    // The unit, or null when the selection is cleared.
    static inline engine::Event<Unit*> onUnitSelectedE;
    static inline engine::Event<Unit*> onUnitFinDeMVTE;
    static inline engine::Event<Unit*, Tile*> onUnitTileMVTE;
    static inline engine::Event<Unit*> onUnitFinDeCBTE;
    static inline engine::Event<Unit*> OnUnitProcessEffectsE;
    static inline engine::Event<Unit*> OnUnitCompetenceE;
    // A unit taken off the board without dying.
    static inline engine::Event<Unit*> onUnitSuppE;
    // What a rewind gave back: HP (negative when taken away), moves, attacks, abilities, a sleep removed,
    // a monster form undone.
    using TurnBackTimeUIHandler = engine::Event<float, bool, int, std::vector<UnitAbility>, bool, bool>;
    static inline TurnBackTimeUIHandler onTurnBackTimeUIE;
    // For the unit's HUD overlay, which units do not see: the predicted damage to show (-1 for death), its
    // clearing, and a rewind giving back the moves and attacks of the turn.
    static inline engine::Event<Unit*, int> onUnitAffichageDGE;
    static inline engine::Event<Unit*> onUnitEffaceDGE;
    static inline engine::Event<Unit*> onUnitRewindActionsE;

    int RefTexte = 0;
    int prefabID = 0;
    int instanceID = 0;
    int factionID = 0;
    engine::Ref<CameraControl> MonCameraControl;
    int dataID = -1;
    std::string unitName = "Unit";
    std::string desp;
    engine::Ref<Tile> TileCible;
    int ClassePersonnage = 0;
    int NiveauPersonnage = 0;
    bool CibleUnite = false;
    engine::Ref<Unit> UnitCible;
    bool CiblePrioritaire = false;
    bool trigger = false;
    bool isAIUnit = false;
    engine::Ref<Unit> lastAttacker;
    engine::Ref<Unit> lastTarget;
    int damageType = 0;
    int armorType = 0;
    engine::Ref<Tile> tile;
    float hitThreshold = 0.25f;
    engine::Ref<engine::SceneObject> targetPoint;
    bool requireDirectLOSToAttack = true;
    int value = 5;
    float moveSpeed = 10;
    float rotateSpeed = 3;
    DurationCounter stunCounter;
    int stunned = 0;
    int disableAbilities = 0;
    DurationCounter silentCounter;
    int silenced = 0;
    float defaultHP = 10;
    float defaultAP = 10;
    float HP = 10;
    float AP = 10;
    float moveAPCost = 0;
    float attackAPCost = 0;
    bool monture = false;
    bool FeuApaisant = false;
    bool SerrezCoudes = false;
    bool Recul = false;
    bool MortExplo = false;
    bool TransfoMonstre = false;
    bool Contamination = false;
    int critique = 0;
    bool ShakeAttack = false;
    bool charge = false;
    bool sommeil = false;
    engine::Ref<engine::SceneObject> sommeilEffet;
    float turnPriority = 1;
    int moveRange = 3;
    int attackRange = 3;
    int sight = 6;
    int movePerTurn = 1;
    int attackPerTurn = 1;
    int counterPerTurn = 0;
    int moveRemain = 1;
    int attackRemain = 1;
    int counterRemain = 0;
    float damageMin = 3;
    float damageMax = 6;
    float hitChance = 0.8f;
    float dodgeChance = 0.15f;
    float critChance = 0.1f;
    float critAvoidance = 0;
    float critMultiplier = 2;
    float stunChance = 0;
    float stunAvoidance = 0;
    int stunDuration = 1;
    float silentChance = 0;
    float silentAvoidance = 0;
    int silentDuration = 1;
    float flankingBonus = 0;
    float flankedModifier = 0;
    float HPPerTurn = 0;
    float APPerTurn = 0;
    int PuissanceUnite = 0;
    float Armure = 0;
    std::vector<Effect> effectList;
    int level = 1;
    std::vector<int> abilityIDList;
    // Built from abilityIDList by the unit-ability manager.
    std::vector<UnitAbility> abilityList;
    // The portrait on the unit card (sprite name).
    std::string iconSprite;
    int selectedAbilityID = -1;
    bool requireTargetSelection = false;
    engine::Ref<Tile> abilityTargetedTile;
    // The effect routine of the unit's last cast, for a caller that waits for its end.
    engine::RoutineHandle abilityEffectRoutine;
    engine::Transform* thisT = nullptr;
    engine::Ref<engine::SceneObject> thisObj;
    bool Freeze = false;
    int UtilisationRage = -1;
    bool TransformationMonstre = false;
    // The rewind's snapshot, taken at the unit's start and at every end of the player's turns.
    engine::Ref<Tile> LastTile;
    engine::Quaternion LastRotation = engine::Quaternion::identity;
    float LastHP = 0;
    bool LastSommeil = false;
    engine::TemplateRef TimeEffect;
    engine::Ref<engine::SceneObject> MonTimeEffect;
    // The small form a rewound monster turns back into.
    engine::TemplateRef PetitMonstre;
    engine::Ref<SupportBatailles> support;
    // The template this unit was made from; army records name it.
    engine::TemplateRef prefab;

    // Presentation, movement and combat.
    engine::AudioClipPtr ChargeSound;
    engine::AudioClipPtr ContreAttSound;
    engine::AudioClipPtr RewindSound;
    engine::Ref<engine::SceneObject> ChargeParticles;
    engine::TemplateRef TypeChargeParticles;
    engine::TemplateRef MVTeffect;
    engine::TemplateRef CHARGEeffect;
    engine::TemplateRef DEGATSeffect;
    engine::TemplateRef destroyEffectObj;
    engine::Ref<UnitOverlay> MonUnitOverlay;
    // The tiles of the last walk, start tile first.
    TileList TimePath;
    bool rotating = false;
    engine::Quaternion facingRotation = engine::Quaternion::identity;
    bool rotateTurretOnly = false;
    bool rotateTurretAimInXAxis = true;
    // The unit's own object when unset.
    engine::Ref<engine::SceneObject> turretObject;
    engine::Ref<engine::SceneObject> barrelObject;
    // A template carrying a ShootObject; the battle's default shot when empty.
    engine::TemplateRef shootObject;
    // Never empty after creation: the unit's own object when none is set.
    std::vector<engine::Ref<engine::SceneObject>> shootPointList;
    float delayBetweenShootPoint = 0;
    bool aiming = false;
    bool AreculeCeTour = false;
    TileList visibleTileList;
    engine::Ref<UnitAudio> unitAudio;
    engine::Ref<UnitAnimation> unitAnim;

    void Awake() override;
    void Start() override;
    // The cooldown relay of the ability manager and the end-of-turn snapshot, while the unit is enabled.
    void OnEnable() override;
    void OnDisable() override;
    // Ends a rewind that the unit's removal cut short, giving back its hold of the gate.
    void OnDestroy() override;

    // Effective stats: base value plus effect, tile and (faction 0 only) perk terms, never stored.
    float GetFullHP() const;
    float GetFullAP() const;
    float GetMoveAPCost() const;
    float GetAttackAPCost() const;
    float GetCounterAPCost() const;
    float GetTurnPriority() const;
    int GetMoveRange() const;
    int GetAttackRange() const;
    int GetSight() const;
    int GetMovePerTurn() const;
    int GetAttackPerTurn() const;
    int GetCounterPerTurn() const;
    float GetDamage() const;
    float GetDamageMin() const;
    float GetDamageMax() const;
    float GetHitChance() const;
    float GetDodgeChance() const;
    float GetCritChance() const;
    float GetCritAvoidance() const;
    float GetCritMultiplier() const;
    float GetStunChance() const;
    float GetStunAvoidance() const;
    float GetSilentChance() const;
    float GetSilentAvoidance() const;
    int GetStunDuration() const;
    int GetSilentDuration() const;
    float GetFlankingBonus() const;
    float GetFlankedModifier() const;
    float GetHPPerTurn() const;
    // The modifiers scale the base here instead of adding to it.
    float GetAPPerTurn() const;
    float GetHPRatio() const { return HP / GetFullHP(); }
    float GetAPRatio() const { return AP / GetFullAP(); }

    // Sums of one stat over the listed effects.
    float GetEffHPBuff() const;
    float GetEffAPBuff() const;
    float GetEffMoveAPCost() const;
    float GetEffAttackAPCost() const;
    float GetEffTurnPriority() const;
    float GetEffDamage() const;
    float GetEffHitChance() const;
    float GetEffDodgeChance() const;
    float GetEffCritChance() const;
    float GetEffCritAvoidance() const;
    float GetEffCritMultiplier() const;
    float GetEffStunChance() const;
    float GetEffStunAvoidance() const;
    float GetEffSilentChance() const;
    float GetEffSilentAvoidance() const;
    float GetEffFlankingBonus() const;
    float GetEffFlankedModifier() const;
    float GetEffHPPerTurn() const;
    float GetEffAPPerTurn() const;
    int GetEffMoveRange() const;
    int GetEffAttackRange() const;
    int GetEffSight() const;
    int GetEffMovePerTurn() const;
    int GetEffAttackPerTurn() const;
    int GetEffCounterPerTurn() const;
    int GetEffStunDuration() const;
    int GetEffSilentDuration() const;

    engine::Transform& GetTargetT() const;
    bool IsStunned() const { return stunned > 0; }
    bool IsSilenced() const { return silenced > 0; }
    bool DisableAbilities() const { return disableAbilities > 0; }
    int GetEffectiveMoveRange() const;
    bool CanMove() const;
    bool CanAttack() const;
    bool IsAllActionCompleted() const;
    int GetLevel() const { return NiveauPersonnage; }
    void SetLevel(int lvl) { level = lvl; }
    int GetDataID() const { return dataID; }
    DataUnit GetData() const;
    void ModifyStatsToData(const DataUnit& data, int ID);
    std::vector<Effect>& GetEffectList() { return effectList; }
    std::vector<UnitAbility>& GetAbilityList() { return abilityList; }
    const std::vector<UnitAbility>& GetAbilityList() const { return abilityList; }

    void ApplyEffect(const Effect& eff);
    void RemoveEffect(int effectID, bool critiqueOnly);
    bool ProcessEffectList();
    static bool RequireReselect(const Effect& eff);
    void AddUnitToEffectTracker();
    void RestoreHP_SORT(float val);
    void RestoreHP_FEU(float val);
    void RestoreHP_AI(float val);
    void ResetUnitTurnData();
    void StartDelayedTextOverlay(const engine::Vector3& pos, std::string text, const engine::Color& color);

    // Dead or on its way out: its object is destroyed or marked for destruction.
    bool IsDestroyed() const;

    // Attack, counter-attack, damage and death.
    void Attack(Unit* targetUnit);
    engine::Routine AttackRoutine(engine::Ref<Tile> targetTile, engine::Ref<Unit> targetUnit,
                                  engine::TemplateRef shot, std::shared_ptr<AttackInstance> attInstance);
    // One aiming step; true when aimed.
    bool Aiming(Tile* targetTile, Unit* targetUnit);
    // One step of the turret back to rest; true when there.
    bool RotateTurretToOrigin();
    void Shoot(const engine::TemplateRef& shot, Tile* targetTile, engine::SceneObject* sp,
               std::shared_ptr<AttackInstance> attInstance, bool lastShootPoint);
    void FinishAction();
    bool CanCounter(Unit* unit);
    // Holds one gate action from now until the counter is done or refused.
    void Counter(Unit* targetUnit);
    void ApplyAttack(AttackInstance& attInstance);
    // The neighbour of Def away from Att, or null.
    static Tile* GetTileRecul(Tile* Att, Tile* Def);
    // Nothing for a time-frozen or already dead unit; HP at 0 or below kills.
    void ApplyDamage(float dmg, bool machine);
    void ClearVisibleTile();
    void AfficheDG(Tile* srcTile);
    void EffaceDG();
    // Takes the unit off the board without a death: onUnitSuppE, then its tile is freed and its object goes.
    void DestructionUnite();

    // Movement, placement, fog of war and presentation.
    void Move(Tile* targetTile);
    engine::Routine MoveRoutine(engine::Ref<Tile> targetTile);
    void SetNewTile(Tile* targetTile);
    void PlaySelectSound();
    void SetupFogOfWar(bool ignoreFaction);
    engine::Routine FogOfWarNewTile(bool ignoreFaction);
    void UpdateVisibility(Tile* newTile);
    void HighlightUnit();
    void Rotate(const engine::Quaternion& rotation);
    // Starts the ability's effect on the targeted tile: at once, or when its shot lands.
    void AbilityShootObjectHit(int abID);
    void SetAudio(UnitAudio* audio);
    void SetAnimation(UnitAnimation* anim);
    void DisableAnimation() { unitAnim.reset(); }

    // The authored IDs, then those unlocked by perks, made into the unit's own ability copies.
    void InitUnitAbility();
    UnitAbility& GetUnitAbility(int ID) { return abilityList[static_cast<std::size_t>(ID)]; }
    int GetSelectedAbilityID() const { return selectedAbilityID; }
    bool IsTargetRequired(int ID) const { return abilityList[static_cast<std::size_t>(ID)].requireTargetSelection; }
    void OnIterateAbilityCooldown();
    void ClearSelectedAbility();
    // The player's selection (as the ability bar makes it) and cast; "" or a refusal text.
    std::string SelectAbility(int ID);
    void AbilityTargetSelected(Tile* tile);
    // The computer's selection and cast, refused on the player's turn.
    std::string AISelectAbility(int ID);
    void AIAbilityTargetSelected(Tile* tile);
    engine::Routine AbilityAttackRoutine(engine::Ref<Tile> targetTile, engine::Ref<Unit> targetUnit,
                                         engine::TemplateRef shot, std::shared_ptr<AttackInstance> attInstance,
                                         UnitAbility ability);
    void Select();
    static void Deselect();
    // Turn back time.
    void SaveTimeDatas();
    void OnFinDuTour();
    void UnitRewindTime(bool Cendor);
    engine::Routine EvenementRewind(engine::Ref<Tile> MaTileDestination, bool Cendor);
    void SpawnTimeEffect();
    void AppelAnimationTBT(float NBR_PV_RECOVERING, bool MOVE_RECOVERING, int NBR_ATTACKS_RECOVERING,
                           const std::vector<UnitAbility>& ABILITIES_RECOVERING, bool SOMMEIL_RECOVERING,
                           bool MONSTRE_RECOVERING);
    void RestoreHP_TIME(float val);
    bool IsRewinding() const { return rewindHold_.held(); }

  private:
    engine::Routine Dead();
    engine::Routine CounterRoutine(engine::Ref<Unit> attacker, GateHold hold);
    engine::Routine RotateRoutine();
    engine::Routine DelayedTextOverlay(engine::Vector3 pos, std::string text, engine::Color color);
    // True in the army-shop scenes, where units stand on no tile.
    static bool InShopScene();
    bool PerkTerms() const { return factionID == 0; }
    // Perk terms count for faction 0 only, except for the AP costs.
    enum class PerkSides { Player, Every };
    // An effective stat: the base, the active effects, the tile's term (for stats a tile changes) and the
    // perks' term (when given), added in that order.
    template <class T>
    T Effective(T base, T UnitStat::*stat, std::type_identity_t<T (Tile::*)() const> onTile,
                std::type_identity_t<T (*)(int)> perk, PerkSides sides = PerkSides::Player) const;
    // Price, cooldown, event, shot or effect and the after-cast limits of the selected ability.
    void CastSelectedAbility(Tile* tile, bool player);
    void EnterAbilityTargetMode(const UnitAbility& a);

    bool dead_ = false;
    // A rewind holds one gate action and the grey camera until it ends, or the unit goes.
    GateHold rewindHold_;
    float rewindZoom_ = 0;
    void EndRewindHold();
};

}  // namespace norvane
