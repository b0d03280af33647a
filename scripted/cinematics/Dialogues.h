// A dialogue box for a battle scene, beside the toolbox: an opening, a middle and a closing dialogue, each
// a list of lines with a speaking unit or a portrait, a camera tile and a text slot. The opening starts the
// battle when it ends and the closing wins it; scene data binds LancementDialogue.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace norvane {

class CameraControl;
class SupportBatailles;
class Tile;
class Unit;

class Dialogues : public engine::Component {
  public:
    engine::Ref<SupportBatailles> support;
    engine::Ref<CameraControl> MonCameraControl;
    engine::Ref<engine::SceneObject> Selectron;
    engine::Ref<engine::SceneObject> DialogueBox;
    engine::Ref<engine::Image> VignettePersonnage;
    engine::Ref<engine::Text> NomPersonnage;
    engine::Ref<engine::Text> DialoguePersonnage;

    std::vector<engine::Ref<Unit>> UnitDialoqueIntro, UnitDialoque1, UnitDialoqueFin;
    std::vector<engine::Ref<Tile>> TileDialoqueIntro, TileDialoque1, TileDialoqueFin;
    std::vector<std::string> VignetteDialoqueIntro, VignetteDialoque1, VignetteDialoqueFin;
    std::vector<int> TextDialoqueIntro, TextDialoque1, TextDialoqueFin;

    int pointeur = 0;
    // 0 the opening, 1 the middle, 9 the closing.
    int QuelDialogue = 0;

    void Awake() override;
    void Start() override;

    void LancementDialogue(int QD);
    // Bound to the panel's button: closes the line and shows the next.
    void BoutonFinDialogue();
    // Shows the current line or ends the dialogue.
    void Dialogue();
    void DeplaceSelectron(Tile* Matile);

  private:
    struct Listes {
        const std::vector<engine::Ref<Unit>>* units = nullptr;
        const std::vector<engine::Ref<Tile>>* tiles = nullptr;
        const std::vector<std::string>* vignettes = nullptr;
        const std::vector<int>* textes = nullptr;
    };
    // The four lists of a dialogue; false for a number that names none.
    bool ListesDe(int QD, Listes& out) const;
    engine::Routine AfficheDialogue(engine::Ref<Tile> tile);
};

}  // namespace norvane
