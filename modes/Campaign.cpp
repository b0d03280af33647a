/*
 * Offers the units the store marks as available, turns each pick into a battle record, and starts
 * the challenge scene with those records as army 0. Three ways of counting meet here: scene
 * positions name the store keys, AddUnit counts in the filtered offer, and RemoveUnit counts in
 * the picked army. Awake has to fill the offer before AddUnit can accept a pick.
 */
#include "modes/Campaign.h"

#include <string>

#include "foundation/SolidPlayerPrefs.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "units/UnitPrototype.h"

namespace norvane {

void Campaign::Awake() {
    allUnitList.clear();
    // The key uses the scene index, not the offer's: with only entries 0 and 2 available,
    // unite_2_dispo yields offer index 1.
    for (std::size_t i = 0; i < MyallUnitList.size(); ++i)
        if (!MyallUnitList[i].empty() && SolidPlayerPrefs::GetInt("unite_" + std::to_string(i) + "_dispo", 0) == 1)
            allUnitList.push_back(MyallUnitList[i]);
}

void Campaign::AddUnit(int ID) {
    if (ID < 0 || ID >= static_cast<int>(allUnitList.size())) return;
    DataUnit d;
    d.Setup(UnitPrototype::Of(allUnitList[static_cast<std::size_t>(ID)]));
    selectedUnitList->push_back(d);
}

void Campaign::RemoveUnit(int ID) {
    if (ID < 0 || ID >= static_cast<int>(selectedUnitList->size())) return;
    // Later picks move down by one, so an index taken before the removal may name another unit.
    selectedUnitList->erase(selectedUnitList->begin() + ID);
}

void Campaign::OnPlayButton() {
    if (selectedUnitList->empty()) return;
    // A copy: the stored army no longer follows the pick.
    Data::SetLoadData(0, std::make_shared<Data::Records>(*selectedUnitList));
    const UIFicheBataille* fiche = MaFicheBataille.get();
    if (!fiche || !fiche->UIdefis) return;
    // Challenge 3 at level 0 loads Defis03_1; every other level loads the _2 scene.
    engine::SceneManager::LoadScene("Defis0" + std::to_string(fiche->NumeroDefis) +
                                    (fiche->NiveauDefis == 0 ? "_1" : "_2"));
}

void Campaign::Register() {
    engine::ComponentRegistry::Register<Campaign>("Campaign")
        .Custom("MyallUnitList",
                [](Campaign& c, const nlohmann::json& v, engine::LoadContext& ctx) -> std::string {
                    if (!v.is_array()) return "expected a list";
                    c.MyallUnitList.clear();
                    for (const auto& e : v) {
                        if (!e.is_string()) return "expected template paths";
                        const std::string path = e.get<std::string>();
                        const bool known = ctx.TemplateExists(path);
                        if (!known) engine::Log::Warning("Army pick entry '" + path + "' names no template: skipped");
                        c.MyallUnitList.push_back({known ? path : std::string()});
                    }
                    return "";
                })
        .Field("MaFicheBataille", &Campaign::MaFicheBataille)
        .Method("OnPlayButton", &Campaign::OnPlayButton);
}

}  // namespace norvane
