/*
 * Builds a grid of unit cells, then fills the sheet from stored preferences, localised texts and
 * the campaign's selection. Awake makes the cells, and Start chooses between a fixed starting army
 * and a challenge, whose level AfficheDefis displays. The purchase window feeds back through
 * ToggleAchatUnites, which keeps the selection in UnitesAchetees for the portraits and for
 * TooltipAffiche. A cell's object name carries its number, and that number is the link from a cell
 * to its unit.
 */
#include "ui/panels/UIFicheBataille.h"

#include <cmath>

#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Campaign.h"
#include "modes/UICampaignUnit.h"
#include "platform/Log.h"
#include "platform/ObjectCopy.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "text/TextSlots.h"
#include "ui/widgets/UItooltipsGeneral.h"
#include "units/Perk.h"
#include "units/PerkManager.h"
#include "units/Unit.h"
#include "units/UnitPrototype.h"

namespace norvane {

namespace {
void Montre(const UIFicheBataille::Objet& o, bool on) {
    if (engine::SceneObject* s = o.get()) s->SetActive(on);
}
void Ecrit(const UIFicheBataille::Texte& t, const std::string& s) {
    if (engine::Text* text = t.get()) text->SetText(s);
}
const auto& L() {
    return Localisation::Ltxt;
}
}  // namespace

// The zero is a fixed part of the key, not padding: challenge 3 gives "Defis_03" and challenge 12
// gives "Defis_012". The bare key holds the unlock state, "_1" and "_2" hold the records of the
// two levels, and "_epique" holds the number shown on the epic unlock shield.
std::string UIFicheBataille::Cle(const char* suffix) const {
    return "Defis_0" + std::to_string(NumeroDefis) + suffix;
}

void UIFicheBataille::Awake() {
    Montre(FenetreBanniere, SolidPlayerPrefs::GetInt("FonctionBannieres", 0) != 0);
    // The cells must exist before Portraits runs, as it writes only into the entries of Unites.
    Grille();
}

void UIFicheBataille::Grille() {
    engine::SceneObject* first = TileUnite.get();
    engine::SceneObject* window = FenetreArmee.get();
    Unites.clear();
    if (!first || !window) return;
    // The tile placed in the scene serves as cell 1 and as the model for the copies, so one cell
    // remains even if the window cannot be measured.
    Unites.emplace_back(first);
    auto* rt = window->GetComponent<engine::RectTransform>();
    if (!rt) return;
    // Canvas units throughout: the window's share of the canvas width, and its own height.
    float canvasWidth = rt->rect().width;
    if (engine::Canvas* canvas = rt->canvas())
        if (auto* crt = canvas->GetComponent<engine::RectTransform>()) canvasWidth = crt->rect().width;
    // The anchors give the window's share of the canvas: from 0.25 to 0.75 on a canvas 1600 wide
    // makes 800.
    const float width = (rt->anchorMax.x - rt->anchorMin.x) * canvasWidth;
    // Rounds up, so a started cell counts as a whole one: a width of 560 gives (560 - 200) / 90 =
    // 4 columns, and 570 gives 5. A width of 200 or less gives none, and then no copies are made.
    const int n = static_cast<int>(std::ceil((width - 200.0f) / kCellule));
    const int r = static_cast<int>(std::ceil((rt->rect().height - 180.0f) / kCellule));
    for (int d = 1; d <= r; ++d)
        for (int j = 1; j <= n; ++j) {
            // The top left place belongs to the original tile.
            if (d == 1 && j == 1) continue;
            // The first copy becomes "Tile2", because Unites already holds one cell. The number
            // comes from the list's size, so a failed copy leaves no gap and the name stays one
            // above the cell's index.
            engine::SceneObject* copy = engine::ObjectCopy::Copy(*first, &window->transform(),
                                                                 "Tile" + std::to_string(Unites.size() + 1));
            if (!copy) continue;
            // Column 1 lies at x 71 and column 2 at 161; row 1 lies at y -55 and row 2 at -145.
            const engine::Vector2 at(kCellule * j - 19.0f, -kCellule * (d - 1) - 55.0f);
            copy->transform().SetLocalPosition(engine::Vector3(at.x, at.y, 0));
            if (auto* crt = copy->GetComponent<engine::RectTransform>()) crt->anchoredPosition = at;
            Unites.emplace_back(copy);
        }
}

void UIFicheBataille::Start() {
    Banniere();
    if (engine::SceneObject* b = BoutonDefis.get())
        if (auto* i = b->GetComponent<engine::Image>()) i->SetColor(CouleurDefis);
    if (engine::SceneObject* b = BoutonDefisEpique.get())
        if (auto* i = b->GetComponent<engine::Image>()) i->SetColor(CouleurDefisEpique);
    // Outside a challenge the army is fixed, so the purchase and level buttons are hidden and no
    // challenge text or record is loaded.
    if (!UIdefis) {
        Portraits(unitesInitiales);
        for (const Objet* o : {&BoutonAchatUnites, &BoutonDefis, &BoutonDefisEpique, &FauxBoutonDefisEpique})
            Montre(*o, false);
        return;
    }
    Montre(BoutonAchatUnites, true);
    Montre(BoutonDefis, true);
    const int ouvert = SolidPlayerPrefs::GetInt(Cle(), 0);
    if (ouvert == 1) {
        Montre(BoutonDefisEpique, false);
        Montre(FauxBoutonDefisEpique, true);
        AfficheDefis(0);
    } else if (ouvert == 2) {
        Montre(BoutonDefisEpique, true);
        Montre(FauxBoutonDefisEpique, false);
        AfficheDefis(1);
    }
    Legende();
}

// Writes the remaining budget on the purchase button, or 0 when no campaign unit panel is set. It
// has to run again after each change of the selection.
void UIFicheBataille::Legende() {
    const UICampaignUnit* w = MaUICampaignUnit.get();
    Ecrit(TextBoutonAchatUnites, L()[TextSlots::kPersonalButler] + "   " + std::to_string(w ? w->Budget : 0));
}

// Blanks the five texts first, so each early return below leaves an empty banner area instead of
// placeholder text. Duration and cooldown are not filled in afterwards.
void UIFicheBataille::Banniere() {
    for (const Texte* t : {&NomBanniere, &TypeBanniere, &DureeBanniere, &CoolDownBanniere, &DescriptionBanniere})
        Ecrit(*t, "");
    const int id = SolidPlayerPrefs::GetInt("banniere", -1);
    if (id < 0) return;
    PerkManager* manager = PerkManager::instance.get();
    Perk* perk = manager ? PerkManager::GetPerk(id) : nullptr;
    if (!perk) {
        engine::Log::Warning("Stored banner " + std::to_string(id) + " names no banner: the banner area stays empty");
        return;
    }
    // Paid once for a manager; shown again on later visits while that manager lives.
    const bool paid = banniereManager_.get() == manager && banniereAchetee_ == id;
    // Both the manager and the banner must match: a new manager or another banner leads to a new
    // purchase.
    if (!paid) {
        // A non-empty result counts as a refusal. Nothing is recorded then, so the next visit
        // tries again.
        if (!PerkManager::PurchasePerk(*perk, true).empty()) return;
        // Kept in static members, because this sheet may be gone by the next visit while the
        // manager lives on.
        banniereManager_ = manager;
        banniereAchetee_ = id;
    }
    Ecrit(NomBanniere, perk->name);
    Ecrit(TypeBanniere, L()[perk->typeBanniere != 0 ? TextSlots::kActiveAbility : TextSlots::kPassiveAbility]);
    Ecrit(DescriptionBanniere, perk->desp);
    if (engine::Image* i = ImageBanniere.get()) i->SetSprite(perk->imageBanniere);
    if (engine::Image* i = IconeBanniere.get()) i->SetSprite(perk->icon);
}

// Gives the windows and buttons of the sheet one common colour, so the level shown can be
// recognised. Objects that are unset or have no image are passed over.
void UIFicheBataille::Teinte(const engine::Color& c) {
    for (const Objet* o : {&FenetreArmee, &FenetreBanniere, &FenetreBanniereBouclier, &BoutonAchatUnites,
                           &BoutonAchatBanniere, &MenuBanniereFenetre, &MenuBanniereToolTip, &MenuBanniereBouton,
                           &FenetreDescription, &FenetreAchatArmee1, &FenetreAchatArmee2, &FenetreAchatArmee3,
                           &TooltipAchatArmee1, &FondCompetencesAchatArmee1, &BoutonAchatArmeeFermer})
        if (engine::SceneObject* s = o->get())
            if (auto* i = s->GetComponent<engine::Image>()) i->SetColor(c);
}

// Switches the whole sheet to one level: 1 is epic, and other values are treated as normal. It can
// be called again at will, since each element that depends on the level is set both ways.
void UIFicheBataille::AfficheDefis(int NVDefis) {
    NiveauDefis = NVDefis;
    Montre(BouclierRecord, true);
    const bool epique = NVDefis == 1;
    if (engine::Image* p = PlanBataille.get()) p->SetSprite(epique ? PlanNiveauEpic : PlanNiveauNormal);
    // For challenge 3, the normal record is read from "Defis_03_1" and the epic one from
    // "Defis_03_2".
    Ecrit(Record, std::to_string(SolidPlayerPrefs::GetInt(Cle(epique ? "_2" : "_1"), 0)));
    // The unlock shield belongs to the normal level and disappears once the stored state reaches
    // 2.
    const bool deblocage = !epique && SolidPlayerPrefs::GetInt(Cle(), 0) < 2;
    Montre(BouclierDeblocageEpique, deblocage);
    if (deblocage) Ecrit(DeblocageEpique, std::to_string(SolidPlayerPrefs::GetInt(Cle("_epique"), 0)));
    auto placeX = [](const Objet& o, float x) {
        if (engine::SceneObject* s = o.get())
            if (auto* rt = s->GetComponent<engine::RectTransform>()) rt->anchoredPosition.x = x;
    };
    placeX(BoutonDefis, epique ? kBoutonAutreX : kBoutonActifX);
    placeX(BoutonDefisEpique, epique ? kBoutonActifX : kBoutonAutreX);
    Teinte(epique ? CouleurDefisEpique : CouleurDefis);
    // The slots of a challenge are its number times ten plus 91 to 95, whatever else the tables put there.
    using namespace TextSlots;
    // Challenge 3 has base 30, so its texts occupy slots 121 to 125.
    const int base = NumeroDefis * 10;
    const std::string& nom = L()[base + kChallengeName];
    Ecrit(NomBataille, epique ? nom + " - " + L()[kSurrender] : nom);
    Ecrit(DescriptionBataille, L()[base + (epique ? kChallengeEpicDescription : kChallengeDescription)]);
    Ecrit(ObjectifsBataille, L()[base + (epique ? kChallengeEpicObjectives : kChallengeObjectives)]);
}

// Goes through every cell, not every unit, so that a smaller army leaves no old portraits behind.
// Cells past the end of the list, and units without a prototype, get UniteVide; units beyond the
// last cell are not drawn.
void UIFicheBataille::Portraits(const std::vector<engine::TemplateRef>& units) {
    for (std::size_t i = 0; i < Unites.size(); ++i) {
        engine::SceneObject* cell = Unites[i].get();
        auto* image = cell ? cell->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        const Unit* u = i < units.size() ? UnitPrototype::Of(units[i]) : nullptr;
        image->SetSprite(u ? u->iconSprite : UniteVide);
    }
}

// Opening just shows the window. Closing reads the selection back from the campaign and refreshes
// the portraits and budget before hiding it; without a campaign the army becomes empty.
void UIFicheBataille::ToggleAchatUnites(bool Aff) {
    if (Aff) return Montre(FenetreAchatUnites, true);
    UnitesAchetees = campaign ? campaign->GetSelectedUnitList() : Data::Records{};
    std::vector<engine::TemplateRef> units;
    for (const DataUnit& d : UnitesAchetees) units.push_back(d.unit);
    Portraits(units);
    Legende();
    Montre(FenetreAchatUnites, false);
}

// Finds the unit from the name of the hovered cell and shows its text. The original tile keeps its
// scene name, so it must be called "Tile1" to lead to the first unit.
void UIFicheBataille::TooltipAffiche(engine::SceneObject* Moi) {
    if (!Moi) return;
    // Every digit after "Tile", so cells from 10 and 100 on name their own unit.
    const std::string& name = Moi->name();
    // Rejects other objects, and a bare "Tile" with no number after it.
    if (name.rfind("Tile", 0) != 0 || name.size() == 4) return;
    int number = 0;
    for (std::size_t i = 4; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return;
        // For "Tile12" the number becomes 1, then 1 * 10 + 2 = 12, which is index 11 below.
        number = number * 10 + (name[i] - '0');
    }
    // For number 0 the cast yields a huge index, which is why number is tested before the index is
    // used.
    const std::size_t index = static_cast<std::size_t>(number - 1);
    engine::TemplateRef unit;
    // The list must be the one the portraits were drawn from. On a challenge it stays empty until
    // the purchase window has been closed once, so no tooltip appears before that.
    if (UIdefis) {
        if (number < 1 || index >= UnitesAchetees.size()) return;
        unit = UnitesAchetees[index].unit;
    } else {
        if (number < 1 || index >= unitesInitiales.size()) return;
        unit = unitesInitiales[index];
    }
    const Unit* u = UnitPrototype::Of(unit);
    if (!u) return;
    if (auto* tips = GetComponent<UItooltipsGeneral>()) tips->Affiche(L()[u->RefTexte]);
}

void UIFicheBataille::TooltipCache() {
    if (auto* tips = GetComponent<UItooltipsGeneral>()) tips->Cache();
}

// Binds fields and methods to the names under which data and buttons reach them, so a renamed
// member must keep its string here. Unites and UnitesAchetees are left out because they are filled
// at run time.
void UIFicheBataille::Register() {
    using F = UIFicheBataille;
    engine::ComponentRegistry::Register<F>("UIFicheBataille")
        .Field("FenetreArmee", &F::FenetreArmee)
        .Field("FenetreAchatUnites", &F::FenetreAchatUnites)
        .Field("TileUnite", &F::TileUnite)
        .Field("FenetreAchatArmee1", &F::FenetreAchatArmee1)
        .Field("FenetreAchatArmee2", &F::FenetreAchatArmee2)
        .Field("FenetreAchatArmee3", &F::FenetreAchatArmee3)
        .Field("TooltipAchatArmee1", &F::TooltipAchatArmee1)
        .Field("FondCompetencesAchatArmee1", &F::FondCompetencesAchatArmee1)
        .Field("BoutonAchatArmeeFermer", &F::BoutonAchatArmeeFermer)
        .Field("FenetreBanniere", &F::FenetreBanniere)
        .Field("FenetreBanniereBouclier", &F::FenetreBanniereBouclier)
        .Field("NomBanniere", &F::NomBanniere)
        .Field("TypeBanniere", &F::TypeBanniere)
        .Field("DureeBanniere", &F::DureeBanniere)
        .Field("CoolDownBanniere", &F::CoolDownBanniere)
        .Field("DescriptionBanniere", &F::DescriptionBanniere)
        .Field("ImageBanniere", &F::ImageBanniere)
        .Field("IconeBanniere", &F::IconeBanniere)
        .Field("PlanBataille", &F::PlanBataille)
        .Field("ImageBataille", &F::ImageBataille)
        .Field("UIdefis", &F::UIdefis)
        .Field("campaign", &F::campaign)
        .Field("NumeroDefis", &F::NumeroDefis)
        .Field("NiveauDefis", &F::NiveauDefis)
        .Field("PlanNiveauNormal", &F::PlanNiveauNormal)
        .Field("PlanNiveauEpic", &F::PlanNiveauEpic)
        .Field("BoutonAchatUnites", &F::BoutonAchatUnites)
        .Field("BoutonAchatBanniere", &F::BoutonAchatBanniere)
        .Field("BoutonDefis", &F::BoutonDefis)
        .Field("BoutonDefisEpique", &F::BoutonDefisEpique)
        .Field("FauxBoutonDefisEpique", &F::FauxBoutonDefisEpique)
        .Field("FenetreDescription", &F::FenetreDescription)
        .Field("MenuBanniereFenetre", &F::MenuBanniereFenetre)
        .Field("MenuBanniereToolTip", &F::MenuBanniereToolTip)
        .Field("MenuBanniereBouton", &F::MenuBanniereBouton)
        .Field("NomBataille", &F::NomBataille)
        .Field("DescriptionBataille", &F::DescriptionBataille)
        .Field("ObjectifsBataille", &F::ObjectifsBataille)
        .Field("TextBoutonAchatUnites", &F::TextBoutonAchatUnites)
        .Field("MaUICampaignUnit", &F::MaUICampaignUnit)
        .Field("UniteVide", &F::UniteVide)
        .Field("CouleurDefis", &F::CouleurDefis)
        .Field("CouleurDefisEpique", &F::CouleurDefisEpique)
        .Field("BouclierRecord", &F::BouclierRecord)
        .Field("BouclierDeblocageEpique", &F::BouclierDeblocageEpique)
        .Field("Record", &F::Record)
        .Field("DeblocageEpique", &F::DeblocageEpique)
        .Custom("unitesInitiales",
                [](F& f, const nlohmann::json& v, engine::LoadContext& ctx) {
                    // The starting units are references to unit prototypes, so UnitPrototype reads
                    // the list instead of the plain field reader.
                    return UnitPrototype::ReadList(f.unitesInitiales, v, ctx);
                })
        .Method("AfficheDefis", &F::AfficheDefis)
        .Method("ToggleAchatUnites", &F::ToggleAchatUnites)
        .Method("TooltipAffiche", &F::TooltipAffiche)
        .Method("TooltipCache", &F::TooltipCache);
}

}  // namespace norvane
