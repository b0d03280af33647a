/*
 * Advances a slide show by its counter, Pointeur. A key release or the button raises it and starts
 * IncrementeAffichage, which turns it into a text number and either shows that slide or calls
 * FinDuDiaporama. The subclasses decide when the show starts and what follows it.
 */
#include "scripted/cinematics/Diaporama.h"

#include "battle/ai/AIManager.h"
#include "foundation/Localisation.h"
#include "platform/Animator.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace norvane {

void Diaporama::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyUp(KeyCode::Escape) || Input::GetKeyUp(KeyCode::Space) ||
        Input::GetKeyUp(KeyCode::Return))
        IncrementePointeur();
}

void Diaporama::IncrementePointeur() {
    Pointeur += 1;
    StartRoutine(IncrementeAffichage());
}

engine::Routine Diaporama::IncrementeAffichage() {
    co_await engine::NextFrame{};
    // Kept for the test at the end: if the player has advanced meanwhile, Pointeur differs and
    // this routine must not advance again.
    const int slide = Pointeur;
    // With texts 40 to 42, slides 0 to 2 are shown, and slide 3 gives 43, which ends the show.
    const int ref = RefTexteInitial + slide;
    if (ref > RefTexteFinal) {
        FinDuDiaporama();
        co_return;
    }
    // Past the end of the list, as for an empty entry, the picture stays.
    if (slide >= 0 && slide < static_cast<int>(Images.size()) &&
        !Images[static_cast<std::size_t>(slide)].empty())
        if (engine::Image* image = MonImage.get()) image->SetSprite(Images[static_cast<std::size_t>(slide)]);
    engine::Text* texte = MonTexte.get();
    if (texte) {
        texte->object()->SetActive(false);
        texte->SetText(Localisation::Ltxt[ref]);
    }
    co_await engine::WaitSeconds{0.5f};
    // The reference is read again because the text object may have gone during the wait.
    if ((texte = MonTexte.get())) texte->object()->SetActive(true);
    if (!AvanceSeule() || !AIManager::playsEverySide) co_return;
    // Nobody is there to press a key: the slide moves on once read.
    co_await engine::WaitSeconds{AIManager::kAutoReadSeconds};
    if (Pointeur == slide) IncrementePointeur();
}

void Diaporama::EcranNoir(bool OnOff) {
    engine::SceneObject* ecran = MonEcranNoir.get();
    if (!ecran) return;
    // Looked up on first use and kept for later calls.
    if (!EcranAnimator) EcranAnimator = ecran->GetComponent<engine::Animator>();
    engine::Animator* animator = EcranAnimator.get();
    if (OnOff) {
        // Shown first: an animator that wakes up starts over and would drop the trigger.
        ecran->SetActive(true);
        if (animator) animator->SetTrigger("Fin");
    } else if (animator) {
        animator->Play("Animation_MonEcranNoir_Disparition");
    }
}

void Diaporama::VerifieImages() const {
    // Both ends of the range count, hence the 1: texts 40 to 42 make 3 slides.
    const int slides = RefTexteFinal - RefTexteInitial + 1;
    if (slides > static_cast<int>(Images.size()))
        engine::Log::Warning(object()->name() + ": " + std::to_string(Images.size()) + " pictures for " +
                             std::to_string(slides) + " slides; the slides past them keep the last picture");
}

}  // namespace norvane
