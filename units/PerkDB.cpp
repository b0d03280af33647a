/*
 * Reads the perk asset into Perk records and serves them as one shared list or as localised
 * copies. Load builds the list on its first call and returns the same one afterwards; LoadClone
 * writes its texts into those shared records before copying them. A record that is not an object
 * is logged and left out while the rest are kept.
 */
#include "units/PerkDB.h"

#include "foundation/Localisation.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "units/DBRead.h"

namespace norvane {

namespace {

constexpr const char* kPath = "DB_Vyrn/PerkDB";

Perk ReadPerk(const nlohmann::json& r) {
    Perk p;
    ReadField(r, "prefabID", p.prefabID, kPath);
    ReadField(r, "instanceID", p.instanceID, kPath);
    ReadField(r, "icon", p.icon, kPath);
    ReadField(r, "imageBanniere", p.imageBanniere, kPath);
    ReadField(r, "name", p.name, kPath);
    ReadField(r, "desp", p.desp, kPath);
    ReadField(r, "RefLocalisation", p.RefLocalisation, kPath);
    ReadField(r, "type", p.type, kPath);
    ReadField(r, "purchased", p.purchased, kPath);
    ReadField(r, "disponible", p.disponible, kPath);
    ReadField(r, "typeBanniere", p.typeBanniere, kPath);
    ReadField(r, "nbrChargesBanniere", p.nbrChargesBanniere, kPath);
    ReadField(r, "nbrChargesCourant", p.nbrChargesCourant, kPath);
    ReadField(r, "cost", p.cost, kPath);
    ReadField(r, "minPerkPoint", p.minPerkPoint, kPath);
    ReadField(r, "prereq", p.prereq, kPath);
    ReadField(r, "itemIDList", p.itemIDList, kPath);
    ReadField(r, "abDurationMod", p.abDurationMod, kPath);
    ReadField(r, "abCostMod", p.abCostMod, kPath);
    ReadField(r, "abCooldownMod", p.abCooldownMod, kPath);
    ReadField(r, "abUseLimitMod", p.abUseLimitMod, kPath);
    ReadField(r, "abRangeMod", p.abRangeMod, kPath);
    ReadField(r, "abAOERangeMod", p.abAOERangeMod, kPath);
    ReadField(r, "abHPMod", p.abHPMod, kPath);
    ReadField(r, "abAPMod", p.abAPMod, kPath);
    ReadField(r, "abStunMod", p.abStunMod, kPath);
    ReadUnitStat(r, "stats", p.stats, kPath);
    ReadField(r, "addAbilityToAllUnit", p.addAbilityToAllUnit, kPath);
    ReadField(r, "abilityID", p.abilityID, kPath);
    // The type comes from data and may be a number outside _PerkType's 0 to 7. An 8 is logged and
    // becomes Unit, and the record stays in the list.
    if (static_cast<int>(p.type) < 0 || static_cast<int>(p.type) > 7) {
        engine::Log::Error(std::string(kPath) + ": perk " + std::to_string(p.prefabID) + " has an unknown type");
        p.type = _PerkType::Unit;
    }
    return p;
}

std::vector<Perk> ReadDB() {
    std::vector<Perk> list;
    const nlohmann::json* doc = engine::Assets::Exists(kPath) ? engine::Assets::Json(kPath) : nullptr;
    // A missing asset and one whose root is not an object end alike, in an empty list.
    if (!doc || !doc->is_object()) {
        engine::Log::Info("no object");
        return list;
    }
    auto it = doc->find("perkList");
    if (it == doc->end() || !it->is_array()) {
        engine::Log::Error(std::string(kPath) + ": no perk list");
        return list;
    }
    for (const nlohmann::json& r : *it) {
        if (r.is_object())
            list.push_back(ReadPerk(r));
        else
            engine::Log::Error(std::string(kPath) + ": a perk record is not an object");
    }
    return list;
}

}  // namespace

std::vector<Perk>& PerkDB::Load() {
    // Built once, on the first call, so an empty list from a failed read is kept too and not
    // retried.
    static std::vector<Perk> db = ReadDB();
    return db;
}

std::vector<Perk> PerkDB::LoadClone() {
    std::vector<Perk> out;
    for (Perk& rec : Load()) {
        // The name sits at RefLocalisation and the description one after it, so 120 uses 120 and
        // 121. Looking them up on each call gives the copies the texts Ltxt holds at that moment.
        rec.name = Localisation::Ltxt[rec.RefLocalisation];
        rec.desp = Localisation::Ltxt[rec.RefLocalisation + 1];
        out.push_back(rec.Clone());
    }
    return out;
}

}  // namespace norvane
