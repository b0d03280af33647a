// Damage and armour types and the table that scales a hit by them. The records live in the database asset
// "DB_Vyrn/DamageArmorDB"; a damage-table component in a battle scene loads them into the static lists.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace norvane {

class VyrnItem {
  public:
    int ID = 0;
    std::string name;
    std::string icon;
};

class DAType : public VyrnItem {
  public:
    std::string desp;
};

class DamageType : public DAType {};

class ArmorType : public DAType {
  public:
    // The damage factor for each damage type, by the damage type's position in the list.
    std::vector<float> modifiers;
};

class DamageArmorDB {
  public:
    std::vector<ArmorType> armorTypeList;
    std::vector<DamageType> damageTypeList;

    // None, with a log line, when the asset is missing or malformed.
    static std::optional<DamageArmorDB> LoadDB();
};

class DamageTable : public engine::Component {
  public:
    // Empty until a damage table is created in a scene; kept across scenes.
    static inline std::vector<ArmorType> armorTypeList;
    static inline std::vector<DamageType> damageTypeList;

    // Loads the database; when it cannot be loaded the lists stay as they were.
    void Awake() override;

    // Negative IDs count as 0; IDs past the table (or a missing factor) give 1.
    static float GetModifier(int armorID, int dmgID);
    static const ArmorType* GetArmorTypeInfo(int ID);
    static const DamageType* GetDamageTypeInfo(int ID);
    static const std::vector<ArmorType>& GetAllArmorType() { return armorTypeList; }
    static const std::vector<DamageType>& GetAllDamageType() { return damageTypeList; }
};

}  // namespace norvane
