#include "scripted/SupportBatailles.h"

#include "battle/board/Tile.h"
#include "battle/flow/FactionManager.h"
#include "platform/Mathf.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "services/Norvane_GameServices.h"
#include "units/Unit.h"

namespace norvane {

namespace {

constexpr int kTwoAllies = 5;
constexpr int kThreeAllies = 6;

int AdjacentAllies(const Unit& u) {
    if (!u.tile) return 0;
    int count = 0;
    for (const auto& n : u.tile->GetNeighbourList(false)) {
        const Unit* other = n ? n->unit.get() : nullptr;
        if (other && other != &u && other->factionID == u.factionID) ++count;
    }
    return count;
}

}  // namespace

void SupportBatailles::OnFinMVT_DGCritique() {
    const std::vector<engine::Ref<Unit>> units = FactionManager::GetAllUnit();
    for (const auto& ref : units) {
        Unit* u = ref.get();
        if (!u) continue;
        for (std::size_t i = 0; i < u->effectList.size(); ++i) {
            const int id = u->effectList[i].prefabID;
            if (id == kTwoAllies || id == kThreeAllies) {
                u->RemoveEffect(id, true);
                u->critique = 0;
            }
        }
    }
    for (const auto& ref : units) {
        Unit* u = ref.get();
        if (!u) continue;
        const int allies = AdjacentAllies(*u);
        if (allies < 2) continue;
        const std::size_t entry = allies == 2 ? kTwoAllies : kThreeAllies;
        if (entry < MesComp.size()) u->ApplyEffect(MesComp[entry]);
        u->critique = allies == 2 ? 1 : 2;
    }
}

void SupportBatailles::destructionTile(Tile* MaTile) {
    if (onDestructionE.HasSubscribers()) onDestructionE.Raise(MaTile);
}

void SupportBatailles::ReveilSommeil(Unit* MaUnit) {
    if (!MaUnit) return;
    MaUnit->sommeil = false;
    MaUnit->RemoveEffect(5, false);
    MaUnit->stunned = 0;
    if (engine::SceneObject* fx = MaUnit->sommeilEffet.get()) engine::Destroy(fx);
    MaUnit->sommeilEffet.reset();
    if (!ParticulesReveil.empty())
        engine::Instantiate(ParticulesReveil.path, nullptr, MaUnit->transform().position());
    if (onUnitReveilleeE.HasSubscribers()) onUnitReveilleeE.Raise(MaUnit);
}

void SupportBatailles::NbrHPsoins(float Nbr) {
    healed_ += Nbr;
    if (healed_ >= 25) Norvane_GameServices::Unlock_Simple_Achievement(23);
}

void SupportBatailles::NbrCumulSoins(float Nbr) {
    Norvane_GameServices::Update_Achievement_NbrSoins(engine::Mathf::RoundToInt(Nbr));
}

void SupportBatailles::NbrTUESmachines(int Nbr) {
    machineKills_ += Nbr;
    if (machineKills_ > 2) Norvane_GameServices::Unlock_Simple_Achievement(29);
}

void SupportBatailles::NbrVictimesFoudre(int Nbr) {
    lightningVictims_ += Nbr;
    if (lightningVictims_ > 4) Norvane_GameServices::Unlock_Simple_Achievement(22);
}

}  // namespace norvane
