// The challenge battle's army pick: the units on offer (those made available in the store), the army
// chosen so far, and the start of the challenge scene.
#pragma once

#include <memory>
#include <vector>

#include "battle/flow/Data.h"
#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "ui/panels/UIFicheBataille.h"

namespace norvane {

class Campaign : public engine::Component {
  public:
    // Scene data by index; an entry naming no template keeps its place, empty, so later indices keep
    // their availability keys.
    std::vector<engine::TemplateRef> MyallUnitList;
    std::vector<engine::TemplateRef> allUnitList;
    std::shared_ptr<Data::Records> selectedUnitList = std::make_shared<Data::Records>();
    engine::Ref<UIFicheBataille> MaFicheBataille;

    const Data::Records& GetSelectedUnitList() const { return *selectedUnitList; }
    void AddUnit(int ID);
    void RemoveUnit(int ID);
    void OnPlayButton();

    void Awake() override;

    static void Register();
};

}  // namespace norvane
