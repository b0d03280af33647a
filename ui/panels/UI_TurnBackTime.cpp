/*
 * Shows what a rewind gave back to a unit as a row of icons that fades in, fills up and fades out.
 * The rewind event hands its values to Init_TBT_UI, which stores them, removes the popup still on
 * screen and starts the routine TBT_UI. The routine creates the container and calls Ajoute for
 * each value worth showing, with a short wait between icons. Selecting a unit, losing one or a
 * change of turn cuts the popup short through Destruction.
 */
#include "ui/panels/UI_TurnBackTime.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "foundation/Localisation.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/ui/CanvasGroup.h"
#include "text/TextSlots.h"
#include "ui/panels/IconTBT.h"
#include "ui/widgets/ScreenPlacement.h"
#include "units/Unit.h"

namespace norvane {

void UI_TurnBackTime::OnEnable() {
    Unit::onTurnBackTimeUIE.Add(this, &UI_TurnBackTime::Init_TBT_UI);
    Unit::onUnitSelectedE.Add(this, &UI_TurnBackTime::OnUnit);
    Unit::onUnitDestroyedE.Add(this, &UI_TurnBackTime::OnUnit);
    GameControl::onFinDuTourE.Add(this, &UI_TurnBackTime::OnTour);
    TurnControl::onDebutDuTourE.Add(this, &UI_TurnBackTime::OnTour);
}

void UI_TurnBackTime::OnDisable() {
    Unit::onTurnBackTimeUIE.Remove(this, &UI_TurnBackTime::Init_TBT_UI);
    Unit::onUnitSelectedE.Remove(this, &UI_TurnBackTime::OnUnit);
    Unit::onUnitDestroyedE.Remove(this, &UI_TurnBackTime::OnUnit);
    GameControl::onFinDuTourE.Remove(this, &UI_TurnBackTime::OnTour);
    TurnControl::onDebutDuTourE.Remove(this, &UI_TurnBackTime::OnTour);
}

// The sign is chosen after rounding, so 2.5 gives "+3" while -0.4 gives a plain "0". The minus is
// written by hand in front of the positive value.
std::string UI_TurnBackTime::Signe(double value) {
    const double r = engine::NumberFormat::RoundHalfAwayFromZero(value);
    if (r > 0) return "+" + engine::NumberFormat::FormatFixed(r, 0);
    if (r < 0) return "-" + engine::NumberFormat::FormatFixed(-r, 0);
    return "0";
}

void UI_TurnBackTime::Init_TBT_UI(float NBR_PV_RECOVERING_Param, bool MOVE_RECOVERING_Param,
                                  int NBR_ATTACKS_RECOVERING_Param, std::vector<UnitAbility> ABILITIES_RECOVERING_Param,
                                  bool SOMMEIL_RECOVERING_Param, bool MONSTRE_RECOVERING_Param) {
    engine::Log::Info("Init_TBT_UI");
    // The values go into fields because the routine reads them over several seconds, long after
    // this call has returned. They must be set before it starts.
    NBR_PV_RECOVERING = NBR_PV_RECOVERING_Param;
    MOVE_RECOVERING = MOVE_RECOVERING_Param;
    NBR_ATTACKS_RECOVERING = NBR_ATTACKS_RECOVERING_Param;
    ABILITIES_RECOVERING = std::move(ABILITIES_RECOVERING_Param);
    SOMMEIL_RECOVERING = SOMMEIL_RECOVERING_Param;
    MONSTRE_RECOVERING = MONSTRE_RECOVERING_Param;
    // A popup still running would go on working on a container that is not its own.
    Destruction();
    popup_ = StartRoutine(TBT_UI());
}

// The unit is ignored: selecting or losing one closes the popup whichever unit it shows.
void UI_TurnBackTime::Destruction(Unit*) {
    Destruction();
}

void UI_TurnBackTime::Destruction() {
    // The routine is stopped before its container goes, so it cannot resume and add icons. With no
    // popup running there is no container to destroy.
    popup_.Stop();
    if (engine::SceneObject* c = MonConteneurTBT.get()) engine::Destroy(c);
    MonConteneurTBT.reset();
}

void UI_TurnBackTime::Ajoute(int index, const std::string& principal, const std::string& secondaire, int icone,
                             const std::string& sprite, int tendance) {
    engine::SceneObject* c = MonConteneurTBT.get();
    if (!c) return;
    engine::SceneObject* o = engine::Instantiate(IconTBT.path, &c->transform());
    if (!o) {
        // The caller has already moved its index on, so a failed icon leaves an empty place in the
        // row.
        engine::Log::Error("UI_TurnBackTime: no icon template '" + IconTBT.path + "'");
        return;
    }
    // The third icon has index 2 and sits at x = 128.
    SetInterfaceLocal(*o, engine::Vector2(kEcartIcones * static_cast<float>(index), 0.0f));
    if (auto* icon = o->GetComponent<norvane::IconTBT>()) icon->Initialisation(principal, secondaire, icone, sprite, tendance);
}

engine::Routine UI_TurnBackTime::TBT_UI() {
    engine::Log::Info("IEnumerator TBT_UI");
    engine::SceneObject* c = engine::Instantiate(ConteneurTBT.path, &object()->transform());
    if (!c) {
        engine::Log::Error("UI_TurnBackTime: no container template '" + ConteneurTBT.path + "'");
        co_return;
    }
    MonConteneurTBT = c;
    engine::Ref<engine::CanvasGroup> groupe = c->GetComponent<engine::CanvasGroup>();
    if (!groupe) groupe = c->AddComponent<engine::CanvasGroup>();

    groupe->alpha = 0.0f;
    // Opacity rises by 0.1 per fixed step, so the fade takes about ten steps, and min stops it at
    // exactly 1. The group is tested on every pass because the container can be destroyed between
    // two steps.
    while (groupe && groupe->alpha < 1.0f) {
        groupe->alpha = std::min(1.0f, groupe->alpha + kPasApparition);
        co_await engine::NextFixedStep{};
    }

    const TextList& L = Localisation::Ltxt;
    int n = 0;
    // A zero or false value takes no place in the row: n grows only when an icon is added, so the
    // icons stay next to each other.
    if (NBR_PV_RECOVERING != 0) {
        Ajoute(n++, Signe(NBR_PV_RECOVERING), "", 1, "", NBR_PV_RECOVERING > 0 ? 1 : 2);
        co_await engine::WaitSeconds{kIntervalle};
    }
    if (MOVE_RECOVERING) {
        Ajoute(n++, L[TextSlots::kMovement], "", 2, "", 1);
        co_await engine::WaitSeconds{kIntervalle};
    }
    if (NBR_ATTACKS_RECOVERING != 0) {
        Ajoute(n++, Signe(NBR_ATTACKS_RECOVERING), L[TextSlots::kAttacks], 3, "", 1);
        co_await engine::WaitSeconds{kIntervalle};
    }
    if (SOMMEIL_RECOVERING) {
        Ajoute(n++, "", "", 4, "", 3);
        co_await engine::WaitSeconds{kIntervalle};
    }
    if (MONSTRE_RECOVERING) {
        Ajoute(n++, "", "", 5, "", 3);
        co_await engine::WaitSeconds{kIntervalle};
    }
    std::vector<std::string> vus;
    // The loop runs over a copy, so its iterators stay valid across the waits even if the field is
    // assigned again.
    const std::vector<UnitAbility> abilities = ABILITIES_RECOVERING;
    for (const UnitAbility& a : abilities) {
        // Abilities that share an icon are shown once: icons A, B, A give two entries.
        if (std::find(vus.begin(), vus.end(), a.icon) != vus.end()) continue;
        vus.push_back(a.icon);
        Ajoute(n++, "", "", 0, a.icon, 1);
        co_await engine::WaitSeconds{kIntervalle};
    }

    co_await engine::WaitSeconds{kAffichage};

    if (groupe) groupe->alpha = 1.0f;
    while (groupe && groupe->alpha > 0.0f) {
        // The fade out is half as fast as the fade in, about twenty fixed steps.
        groupe->alpha = std::max(0.0f, groupe->alpha - kPasDisparition);
        co_await engine::NextFixedStep{};
    }
    // The container is looked up again through the reference, since the pointer c may no longer be
    // valid after the waits.
    if (engine::SceneObject* live = MonConteneurTBT.get()) engine::Destroy(live);
    MonConteneurTBT.reset();
}

}  // namespace norvane
