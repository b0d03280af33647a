// The boat of story battle 10: its landing clip calls SortieduBateau, and the three figures on board step
// off one after the other along their paths onto the shore.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {
class SceneObject;
}

namespace norvane {

class AccostageBateau : public engine::Component {
  public:
    // Figures with an animator that has the boolean "Move".
    engine::Ref<engine::SceneObject> Cendor;
    engine::Ref<engine::SceneObject> Mage;
    engine::Ref<engine::SceneObject> Pretresse;
    // The figures' parent once ashore.
    engine::Ref<engine::SceneObject> FactionM;

    void SortieduBateau();
    engine::Routine EvenementSortieduBateau();

  private:
    // Reparents the figure under FactionM where it stands and starts its walk along `chemin`.
    void Descendre(engine::SceneObject* figure, const char* chemin, float duree);
    static void Marche(engine::SceneObject* figure, bool on);
};

}  // namespace norvane
