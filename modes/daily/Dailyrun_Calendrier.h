// The season calendar of the challenge screen: one cell per challenge, locked, not played or played, and
// the selection that closing the calendar downloads.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace norvane {

class Dailyrun_Calendrier;

class Date_Calendrier : public engine::Component {
  public:
    engine::Ref<engine::Text> Text_numero;
    engine::Ref<engine::Text> Text_Prestige;
    engine::Ref<engine::Image> Image_Marqueur_Jour;
    engine::Ref<engine::Image> Image_Cadenas;
    engine::Ref<engine::Image> Image_Selection;
    engine::Ref<engine::Image> Image_Fond_numero;
    engine::Ref<engine::Image> Image_Couronne;
    engine::Ref<engine::Image> Image_Olivier_d;
    engine::Ref<engine::Image> Image_Olivier_g;
    int numero = 0;
    engine::Ref<Dailyrun_Calendrier> Mon_Dailyrun_Calendrier;

    void OnClick();
};

class Dailyrun_Calendrier : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> Panel;
    engine::Ref<engine::SceneObject> ConteneurDefis;
    engine::Ref<engine::Text> Text_nbr_defis_non_joues;
    engine::Ref<engine::Text> Text_Navbar;
    engine::Ref<engine::SceneObject> Template_Date_Calendrier;
    std::vector<engine::Ref<Date_Calendrier>> MesDefis;
    int defi_selection = 0;
    int nbr_defis_non_joues = 0;

    void Start() override;
    void Ouverture();
    // Downloads the selected challenge, also when the selection did not change.
    void Fermeture();
    void Click_Defi(int MonDefi);
    void Affichage_Calendrier();

    static void Register();

  private:
    Date_Calendrier* Cellule(int numero) const;
};

}  // namespace norvane
