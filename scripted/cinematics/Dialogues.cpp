/*
 * Plays one of three dialogues line by line. LancementDialogue chooses the dialogue, Dialogue
 * fills the panel for the current line, and AfficheDialogue moves the camera and opens the box
 * after short waits. BoutonFinDialogue closes the box, raises pointeur and calls Dialogue again,
 * until the text list runs out. QuelDialogue and pointeur carry the state between these steps, and
 * the text list alone sets the number of lines.
 */
#include "scripted/cinematics/Dialogues.h"

#include "battle/ai/AIManager.h"
#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/GameControl.h"
#include "foundation/Localisation.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scripted/SupportBatailles.h"
#include "units/Unit.h"

namespace norvane {

namespace {

// A line past the end of a list reads as an empty entry.
template <typename T>
T Entree(const std::vector<T>& list, int line) {
    return line >= 0 && line < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(line)] : T{};
}

void Montre(engine::SceneObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void Dialogues::Awake() {
    support = object()->GetComponent<SupportBatailles>();
    MonCameraControl = CameraControl::OnMainCameraRig();
    Montre(Selectron.get(), false);
}

void Dialogues::Start() {
    Montre(DialogueBox.get(), false);
    pointeur = 0;
}

bool Dialogues::ListesDe(int QD, Listes& out) const {
    // The result points into this component's own lists and copies nothing, so it must not be kept
    // longer than the component or across a change to them.
    switch (QD) {
        case 0:
            out = {&UnitDialoqueIntro, &TileDialoqueIntro, &VignetteDialoqueIntro, &TextDialoqueIntro};
            return true;
        case 1:
            out = {&UnitDialoque1, &TileDialoque1, &VignetteDialoque1, &TextDialoque1};
            return true;
        case 9:
            out = {&UnitDialoqueFin, &TileDialoqueFin, &VignetteDialoqueFin, &TextDialoqueFin};
            return true;
        default:
            return false;
    }
}

void Dialogues::LancementDialogue(int QD) {
    pointeur = 0;
    QuelDialogue = QD;
    // The camera stays marked as occupied through every line; Dialogue clears the flag once the
    // last one is closed.
    CameraControl::CameraOccupe = true;
    if (Listes l; ListesDe(QD, l)) {
        const std::size_t lignes = l.textes->size();
        if (l.units->size() < lignes || l.tiles->size() < lignes || l.vignettes->size() < lignes)
            engine::Log::Warning(
                "Dialogue " + std::to_string(QD) + ": " + std::to_string(lignes) +
                " lines but shorter unit, tile or portrait lists; the missing entries are empty");
    }
    Dialogue();
}

void Dialogues::Dialogue() {
    Listes l;
    if (!ListesDe(QuelDialogue, l)) {
        engine::Log::Warning("Pb dans les dialogues !");
        return;
    }
    SupportBatailles* s = support.get();
    // With 3 texts, pointeur 3 ends the dialogue. The bands, the camera flag and the marker are
    // cleared before StartGame or GameOver runs; dialogue 1 just gives control back.
    if (pointeur >= static_cast<int>(l.textes->size())) {
        if (s) s->BandesCine(false);
        pointeur = 0;
        CameraControl::CameraOccupe = false;
        Montre(Selectron.get(), false);
        if (QuelDialogue == 0) GameControl::StartGame();
        if (QuelDialogue == 9) GameControl::GameOver(0);
        return;
    }
    if (s) s->BandesCine(true);
    engine::Ref<Tile> tile;
    std::string vignette, nom;
    // A speaking unit takes precedence over the portrait and tile lists. Without one the name
    // stays empty and the marker is left where it was.
    if (Unit* unit = Entree(*l.units, pointeur).get()) {
        vignette = unit->iconSprite;
        nom = unit->unitName;
        tile = unit->tile;
        DeplaceSelectron(tile.get());
    } else {
        vignette = Entree(*l.vignettes, pointeur);
        tile = Entree(*l.tiles, pointeur);
    }
    if (engine::Image* image = VignettePersonnage.get()) image->SetSprite(vignette);
    if (engine::Text* texte = NomPersonnage.get()) texte->SetText(nom);
    if (engine::Text* texte = DialoguePersonnage.get())
        texte->SetText(Localisation::Ltxt[(*l.textes)[static_cast<std::size_t>(pointeur)]]);
    StartRoutine(AfficheDialogue(tile));
}

engine::Routine Dialogues::AfficheDialogue(engine::Ref<Tile> tile) {
    // Both are remembered because the player may click on during the waits below; the automatic
    // close then sees a different line and leaves it alone.
    const int ligne = pointeur;
    const int dialogue = QuelDialogue;
    co_await engine::WaitSeconds{0.5f};
    // The camera sets off half a second before the box opens.
    if (CameraControl* camera = MonCameraControl.get(); camera && tile) camera->MouvementCamera(tile.get());
    co_await engine::WaitSeconds{0.5f};
    Montre(DialogueBox.get(), true);
    if (!AIManager::playsEverySide) co_return;
    // Nobody is there to click the line away: it closes once read.
    co_await engine::WaitSeconds{AIManager::kAutoReadSeconds};
    // The box must also still be open: a line the player has already closed is not closed a second
    // time.
    if (pointeur == ligne && QuelDialogue == dialogue && DialogueBox && DialogueBox->activeSelf())
        BoutonFinDialogue();
}

void Dialogues::BoutonFinDialogue() {
    Montre(DialogueBox.get(), false);
    pointeur += 1;
    Dialogue();
}

void Dialogues::DeplaceSelectron(Tile* Matile) {
    engine::SceneObject* marker = Selectron.get();
    if (!marker || !Matile) return;
    marker->SetActive(true);
    marker->transform().SetPosition(Matile->GetPos());
}

}  // namespace norvane
