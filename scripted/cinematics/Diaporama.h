// What the two slide shows share: a range of texts, each with an optional picture, advanced by the release
// of Escape, Space or Return or by the slide button, and the black screen.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace norvane {

class Diaporama : public engine::Component {
  public:
    int Pointeur = 0;
    engine::Ref<engine::Text> MonTexte;
    int RefTexteInitial = 0;
    int RefTexteFinal = 0;
    engine::Ref<engine::Image> MonImage;
    // Sprite names, one per slide; an empty entry keeps the previous picture.
    std::vector<std::string> Images;
    std::string NextScene;
    engine::Ref<engine::SceneObject> MonTexteLoading;
    engine::Ref<engine::SceneObject> MonEcranNoir;

    void Update() override;
    // Bound to the slide button.
    void IncrementePointeur();
    void EcranNoir(bool OnOff);

  protected:
    // One advance's sequence: a frame later it shows the slide Pointeur then names, or ends the show.
    engine::Routine IncrementeAffichage();
    // Past the last slide.
    virtual void FinDuDiaporama() = 0;
    // Whether, with the computer playing every side, a slide advances by itself once read.
    virtual bool AvanceSeule() const { return false; }
    // One warning when the scene gives fewer pictures than slides.
    void VerifieImages() const;

  private:
    engine::Ref<engine::Animator> EcranAnimator;
};

}  // namespace norvane
