// The player's war machine of a battle (ballista or catapult): a HUD button that, when ready, fires at a
// chosen tile and then reloads for some of the player's turns. It also makes exploding units blast their
// neighbours when they die.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/flow/GateHold.h"
#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace norvane {

class SupportBatailles;
class Tile;

class Machines_De_Guerre : public engine::Component {
  public:
    enum class EnumMachine : std::int32_t { rien = 0, baliste = 1, catapulte = 2 };

    engine::Ref<SupportBatailles> MonSupport;
    engine::AudioClipPtr MonSonClick;
    engine::AudioClipPtr MonSonAttack;
    engine::Ref<engine::SceneObject> tooltipObj;
    engine::Ref<engine::Text> lbTooltipName;
    engine::Ref<engine::Text> lbTooltipDesp;
    engine::Ref<engine::Text> lbTooltipMaxUtil;
    engine::Ref<engine::Text> lbTooltipCooldown;
    engine::Ref<engine::Image> lbTooltipvignette;
    engine::Ref<engine::Image> ImageFond;
    engine::Ref<engine::Button> MonBouton;
    // Armed: a target is awaited.
    bool EtatBouton = false;
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::Text> coolDown;
    // -1 none, 0 ballista, 1 catapult.
    int TypeMachine = -1;
    EnumMachine MaMachine = EnumMachine::rien;
    // Per type (0 ballista, 1 catapult); pictures are sprite names.
    std::vector<std::string> ImagesFond;
    std::vector<std::string> Icones;
    std::vector<int> Names;
    std::vector<int> Desps;
    // Player's turns left before each type is ready again.
    std::vector<int> CooldownsCourant;
    std::vector<int> AOE;
    std::vector<int> Cooldowns;
    // Shown in the tooltip only (-1: none); shots are not counted.
    std::vector<int> NbrUtilisations;
    std::vector<bool> Dispo;
    std::vector<engine::TemplateRef> Effet;
    std::vector<int> DG;
    std::vector<int> DGperif;
    std::vector<engine::AudioClipPtr> MonSon;
    std::vector<float> MonAttente;
    std::vector<float> MonDelai;
    bool DestructionDecors = false;
    engine::Ref<engine::SceneObject> PanelMachinedeGuerre;
    engine::Ref<engine::SceneObject> BoutonCancel;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void ChangeType(int NewType);
    void OnRefreshToolTip();
    void OnRefreshButtons();
    void OnAbilityButton();
    void CancelTir();
    void MonCallBack(Tile* tile);
    engine::Routine Impact(engine::Ref<Tile> tile, GateHold hold);
    void IterateTurn();
    void OnHoverAbilityButton();
    void OnExitHoverAbilityButton();
    void onGobDestroyed(Tile* MaTile);
    engine::Routine EvenementExplosionGob(engine::Ref<Tile> MaTile);

  private:
    // One tile of a shot: a computer unit takes the damage, a player unit nothing, an empty tile may lose
    // its scenery.
    void HitTile(Tile* tile, float dmg);
    void RemoveScenery(Tile* tile);
    bool ValidType() const;
    template <class T>
    static T At(const std::vector<T>& list, int i, T fallback) {
        return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : fallback;
    }
};

}  // namespace norvane
