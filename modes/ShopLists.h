// The unit lists both army shops hold by race and tier: the player's offer of humans and orcs, and the
// computer's five category sources of each.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "units/UnitPrototype.h"

namespace norvane {

// A shop class inherits this storage: RegisterLists ties the lists to their scene-file names, and
// OffreJoueur and SourcesAI hand out pointers to them. Those pointers lead into this object, so
// they hold only while it lives. A new list needs a field, a row in RegisterLists and a place in
// one of the two lookups.
struct ListesRaceNiveau {
    using UnitList = std::vector<engine::TemplateRef>;

    UnitList Unites_JOUEUR_Humain_Inf, Unites_JOUEUR_Humain_Sup, Unites_JOUEUR_Orc_Inf, Unites_JOUEUR_Orc_Sup;
    // Each group of five is declared in the order in which SourcesAI returns it.
    UnitList Unites_AI_Humain_Inf_SP, Unites_AI_Humain_Inf_Soigneur, Unites_AI_Humain_Inf_CCelite,
        Unites_AI_Humain_Inf_CC, Unites_AI_Humain_Inf_Dist;
    UnitList Unites_AI_Humain_Sup_SP, Unites_AI_Humain_Sup_Soigneur, Unites_AI_Humain_Sup_CCelite,
        Unites_AI_Humain_Sup_CC, Unites_AI_Humain_Sup_Dist;
    UnitList Unites_AI_Orc_Inf_SP, Unites_AI_Orc_Inf_Soigneur, Unites_AI_Orc_Inf_CCelite, Unites_AI_Orc_Inf_CC,
        Unites_AI_Orc_Inf_Dist;
    UnitList Unites_AI_Orc_Sup_SP, Unites_AI_Orc_Sup_Soigneur, Unites_AI_Orc_Sup_CCelite, Unites_AI_Orc_Sup_CC,
        Unites_AI_Orc_Sup_Dist;

    // The player's offer by tier (1 lower, 2 upper) and race (1 humans, 2 orcs); null for any other pair.
    const UnitList* OffreJoueur(int niveau, int race) const {
        // The lookup below subtracts 1 from both numbers, so anything outside 1 to 2 has to leave
        // here or it would read past the table. Callers must test for null.
        if (niveau < 1 || niveau > 2 || race < 1 || race > 2) return nullptr;
        // Rows are tiers and columns are races. The table is local, but its entries point at the
        // members, so the result outlives it.
        const UnitList* offres[2][2] = {{&Unites_JOUEUR_Humain_Inf, &Unites_JOUEUR_Orc_Inf},
                                        {&Unites_JOUEUR_Humain_Sup, &Unites_JOUEUR_Orc_Sup}};
        // Tier 2 with race 1 reads offres[1][0], the upper human list.
        return offres[niveau - 1][race - 1];
    }
    // The computer's sources of humans or orcs, lower or upper tier: SP, healers, elite melee, melee, ranged.
    std::array<const UnitList*, 5> SourcesAI(bool humains, bool inferieur) const {
        // Every branch keeps the same five positions, so an index means the same category whatever
        // the race and tier: for (true, false), index 1 is Unites_AI_Humain_Sup_Soigneur. The
        // entries are never null, though a list may be empty.
        if (humains && inferieur)
            return {&Unites_AI_Humain_Inf_SP, &Unites_AI_Humain_Inf_Soigneur, &Unites_AI_Humain_Inf_CCelite,
                    &Unites_AI_Humain_Inf_CC, &Unites_AI_Humain_Inf_Dist};
        if (humains)
            return {&Unites_AI_Humain_Sup_SP, &Unites_AI_Humain_Sup_Soigneur, &Unites_AI_Humain_Sup_CCelite,
                    &Unites_AI_Humain_Sup_CC, &Unites_AI_Humain_Sup_Dist};
        if (inferieur)
            return {&Unites_AI_Orc_Inf_SP, &Unites_AI_Orc_Inf_Soigneur, &Unites_AI_Orc_Inf_CCelite,
                    &Unites_AI_Orc_Inf_CC, &Unites_AI_Orc_Inf_Dist};
        return {&Unites_AI_Orc_Sup_SP, &Unites_AI_Orc_Sup_Soigneur, &Unites_AI_Orc_Sup_CCelite, &Unites_AI_Orc_Sup_CC,
                &Unites_AI_Orc_Sup_Dist};
    }

    // Scene-file entries for these lists and for a shop's own `extra` ones.
    template <class Shop>
    static void RegisterLists(engine::ComponentRegistry::Builder<Shop>& b,
                              std::initializer_list<std::pair<const char*, UnitList Shop::*>> extra) {
        using L = ListesRaceNiveau;
        // The strings are the names looked up in scene files, so renaming a member must leave its
        // string alone unless the scenes change with it.
        const std::pair<const char*, UnitList L::*> lists[] = {
            {"Unites_JOUEUR_Humain_Inf", &L::Unites_JOUEUR_Humain_Inf},
            {"Unites_JOUEUR_Humain_Sup", &L::Unites_JOUEUR_Humain_Sup},
            {"Unites_JOUEUR_Orc_Inf", &L::Unites_JOUEUR_Orc_Inf},
            {"Unites_JOUEUR_Orc_Sup", &L::Unites_JOUEUR_Orc_Sup},
            {"Unites_AI_Humain_Inf_SP", &L::Unites_AI_Humain_Inf_SP},
            {"Unites_AI_Humain_Inf_Soigneur", &L::Unites_AI_Humain_Inf_Soigneur},
            {"Unites_AI_Humain_Inf_CCelite", &L::Unites_AI_Humain_Inf_CCelite},
            {"Unites_AI_Humain_Inf_CC", &L::Unites_AI_Humain_Inf_CC},
            {"Unites_AI_Humain_Inf_Dist", &L::Unites_AI_Humain_Inf_Dist},
            {"Unites_AI_Humain_Sup_SP", &L::Unites_AI_Humain_Sup_SP},
            {"Unites_AI_Humain_Sup_Soigneur", &L::Unites_AI_Humain_Sup_Soigneur},
            {"Unites_AI_Humain_Sup_CCelite", &L::Unites_AI_Humain_Sup_CCelite},
            {"Unites_AI_Humain_Sup_CC", &L::Unites_AI_Humain_Sup_CC},
            {"Unites_AI_Humain_Sup_Dist", &L::Unites_AI_Humain_Sup_Dist},
            {"Unites_AI_Orc_Inf_SP", &L::Unites_AI_Orc_Inf_SP},
            {"Unites_AI_Orc_Inf_Soigneur", &L::Unites_AI_Orc_Inf_Soigneur},
            {"Unites_AI_Orc_Inf_CCelite", &L::Unites_AI_Orc_Inf_CCelite},
            {"Unites_AI_Orc_Inf_CC", &L::Unites_AI_Orc_Inf_CC},
            {"Unites_AI_Orc_Inf_Dist", &L::Unites_AI_Orc_Inf_Dist},
            {"Unites_AI_Orc_Sup_SP", &L::Unites_AI_Orc_Sup_SP},
            {"Unites_AI_Orc_Sup_Soigneur", &L::Unites_AI_Orc_Sup_Soigneur},
            {"Unites_AI_Orc_Sup_CCelite", &L::Unites_AI_Orc_Sup_CCelite},
            {"Unites_AI_Orc_Sup_CC", &L::Unites_AI_Orc_Sup_CC},
            {"Unites_AI_Orc_Sup_Dist", &L::Unites_AI_Orc_Sup_Dist},
        };
        for (const auto& [name, member] : lists)
            b.Custom(name, [member](Shop& s, const nlohmann::json& v, engine::LoadContext& ctx) {
                // The pointer is to a member of the base struct, so Shop must derive from
                // ListesRaceNiveau for this cast to compile. The lambda keeps its own copy of the
                // pointer, since the table is gone once RegisterLists returns.
                return UnitPrototype::ReadList(static_cast<L&>(s).*member, v, ctx);
            });
        for (const auto& [name, member] : extra)
            b.Custom(name, [member](Shop& s, const nlohmann::json& v, engine::LoadContext& ctx) {
                // These are pointers to members of Shop, so they apply to the shop without a cast.
                return UnitPrototype::ReadList(s.*member, v, ctx);
            });
    }
};

}  // namespace norvane
