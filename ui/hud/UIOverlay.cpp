/*
 * Draws the HUD layer that follows the board: overlays bound to units, and combat texts that rise
 * and fade. Awake fills both pools from their scene templates, OnGameStart and OnAddUnit bind
 * units to overlays, and LateUpdate places the overlays on screen during play. A binding is held
 * on both sides, in the overlay's unit and the unit's MonUnitOverlay, and the event handlers reach
 * an overlay through the latter. Action and effect icons change only on events, while position and
 * HP are refreshed each frame of play.
 */
#include "ui/hud/UIOverlay.h"

#include <algorithm>
#include <cmath>

#include "battle/board/GridManager.h"
#include "battle/board/LayerManager.h"
#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/NumberFormat.h"
#include "platform/ObjectCopy.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "ui/UI.h"
#include "ui/UnitOverlay.h"
#include "ui/hud/UIUnitInfoTooltip.h"
#include "ui/hud/UnitEffectIcon.h"
#include "ui/widgets/ScreenPlacement.h"
#include "units/TextOverlay.h"
#include "units/Unit.h"

namespace norvane {

namespace {

const engine::Color kPlayerFill{0.0f, 0.5f, 0.0f, 1.0f};
const engine::Color kPlayerFillBack{0.0f, 0.2f, 0.0f, 1.0f};
const engine::Color kComputerFill{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color kComputerFillBack{0.5f, 0.0f, 0.0f, 1.0f};

// Switches the component alone, while SetObjectActive switches its whole object. OnOverlaySetup
// uses the first for which icons a unit has at all, and the turn events use the second for which
// actions are left. The two must stay separate: OnFinDuTour reactivates objects for computer units
// too, and their icons stay unseen because the components are disabled.
template <class T>
void EnablePart(const engine::Ref<T>& part, bool on) {
    if (T* p = part.get()) p->SetEnabled(on);
}

template <class T>
void SetObjectActive(const engine::Ref<T>& part, bool on) {
    if (T* p = part.get()) p->object()->SetActive(on);
}

// Rounds up, so a unit with 0.2 HP left reads 1 and not 0.
std::string Ceil(float v) { return engine::NumberFormat::FormatFixed(std::ceil(v), 0); }

}  // namespace

float UIOverlay::HPShare(float hp, float fullHP) {
    // Written as a negated test so that a NaN full HP also gives 0, as zero and negative values
    // do.
    if (!(fullHP > 0.0f)) return 0.0f;
    return engine::Mathf::Clamp01(hp / fullHP);
}

float UIOverlay::EffectSlotX(int k, int n) {
    // Slots are 25 wide with 2 between them, and the result is a slot's centre. For n = 3 the row
    // is 79 wide, so slot 0 sits at -39.5 + 12.5 = -27, slot 1 at 0 and slot 2 at 27.
    const float x = static_cast<float>(n * 25 + (n - 1) * 2) * -0.5f + 12.5f + static_cast<float>(k * 27);
    return engine::Mathf::Round(x);
}

void UIOverlay::Awake() {
    instance = this;
    MonCameraControl = CameraControl::OnMainCameraRig();

    if (engine::Text* label = textOverlayList.empty() ? nullptr : textOverlayList[0].get()) {
        // Only the template is kept; the copies then bring the pool up to kTextPool, template
        // included.
        textOverlayList.resize(1);
        engine::SceneObject& source = *label->object();
        for (int i = 1; i < kTextPool; ++i) {
            engine::SceneObject* copy =
                engine::ObjectCopy::Copy(source, source.transform().parent(), source.name() + "(Clone)");
            // A failed copy just leaves a shorter pool, which GetUnusedTextOverlay can extend
            // later.
            if (!copy) break;
            copy->transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
            textOverlayList.emplace_back(copy->GetComponent<engine::Text>());
        }
        for (const auto& ref : textOverlayList)
            if (engine::Text* t = ref.get()) {
                // The empty text marks the label as free, so this must reach the template as well
                // as the copies.
                t->SetText("");
                // Floating numbers never take a tap meant for the board.
                t->raycastTarget = false;
                t->object()->SetActive(false);
            }
    } else {
        engine::Log::Warning("UIOverlay: no floating-text template; combat texts are not shown");
    }

    if (UnitOverlay* tpl = unitOverlayList.empty() ? nullptr : unitOverlayList[0].get()) {
        unitOverlayList.resize(1);
        tpl->Init();
        // The work happens in the condition: each AddOverlay call appends one clone, and the loop
        // ends at kOverlayPool or at the first failure.
        while (static_cast<int>(unitOverlayList.size()) < kOverlayPool && AddOverlay()) {
        }
        // The template is an ordinary member of the pool and can be bound to a unit, so it starts
        // hidden like its clones.
        SetShown(*tpl, false);
    } else {
        engine::Log::Warning("UIOverlay: no unit overlay template; units get no overlay");
    }
    mainCam = engine::Camera::main();
}

void UIOverlay::OnEnable() {
    GameControl::onGameStartE.Add(this, &UIOverlay::OnGameStart);
    GameControl::onGameOverE.Add(this, &UIOverlay::OnGameOver);
    FactionManager::onInsertUnitE.Add(this, &UIOverlay::OnAddUnit);
    TextOverlay::onTextOverlayE.Add(this, &UIOverlay::OnTextOverlay);
    Unit::onUnitFinDeCBTE.Add(this, &UIOverlay::onUnitFinDeCBT);
    Unit::onUnitFinDeMVTE.Add(this, &UIOverlay::onUnitFinDeMVT);
    GameControl::onFinDuTourE.Add(this, &UIOverlay::OnFinDuTour);
    GridManager::OnHoverTileE.Add(this, &UIOverlay::OnHoverTile);
    Unit::OnUnitProcessEffectsE.Add(this, &UIOverlay::OnUnitProcessEffects);
}

void UIOverlay::OnDisable() {
    GameControl::onGameStartE.Remove(this, &UIOverlay::OnGameStart);
    GameControl::onGameOverE.Remove(this, &UIOverlay::OnGameOver);
    FactionManager::onInsertUnitE.Remove(this, &UIOverlay::OnAddUnit);
    TextOverlay::onTextOverlayE.Remove(this, &UIOverlay::OnTextOverlay);
    Unit::onUnitFinDeCBTE.Remove(this, &UIOverlay::onUnitFinDeCBT);
    Unit::onUnitFinDeMVTE.Remove(this, &UIOverlay::onUnitFinDeMVT);
    GameControl::onFinDuTourE.Remove(this, &UIOverlay::OnFinDuTour);
    GridManager::OnHoverTileE.Remove(this, &UIOverlay::OnHoverTile);
    Unit::OnUnitProcessEffectsE.Remove(this, &UIOverlay::OnUnitProcessEffects);
    // The fades stop with the component; a label left with its text would stay busy for good.
    for (const auto& ref : textOverlayList)
        if (engine::Text* t = ref.get()) t->SetText("");
}

void UIOverlay::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

// Place and OnTextOverlay use this cached camera, so it has to be refreshed whenever the main
// camera changes.
void UIOverlay::OnRefreshMainCamera() { mainCam = engine::Camera::main(); }

// --- pool ------------------------------------------------------------------------------------------------

UnitOverlay* UIOverlay::AddOverlay() {
    UnitOverlay* tpl = unitOverlayList.empty() ? nullptr : unitOverlayList[0].get();
    if (!tpl) return nullptr;
    UnitOverlay* overlay = tpl->Clone("");
    if (!overlay) return nullptr;
    // The template may already be bound when the pool grows. The clone's unit is cleared before
    // SetShown, because a unit still set there would have its own health bar switched.
    overlay->unit.reset();
    SetShown(*overlay, false);
    unitOverlayList.emplace_back(overlay);
    return overlay;
}

void UIOverlay::GrowPool(std::size_t count) {
    // Stops early when no clone can be made, so callers must still check the pool's size.
    while (unitOverlayList.size() < count && AddOverlay()) {
    }
}

void UIOverlay::OnGameStart() {
    const std::vector<engine::Ref<Unit>> units = FactionManager::GetAllUnit();
    // Units inserted after the battle was set up count too, so every unit has an overlay.
    GrowPool(std::max<std::size_t>(static_cast<std::size_t>(std::max(0, FactionManager::GetTotalUnitCount())),
                                   units.size()));
    // Binds by position, unit i to overlay i. A null entry on either side skips that pair without
    // shifting the later ones.
    for (std::size_t i = 0; i < units.size() && i < unitOverlayList.size(); ++i) {
        UnitOverlay* overlay = unitOverlayList[i].get();
        Unit* unit = units[i].get();
        if (!overlay || !unit) continue;
        OnOverlaySetup(unit, overlay);
    }
    // Spare overlays are hidden and bound ones shown; from the Play phase on, Place decides this
    // each frame.
    for (const auto& ref : unitOverlayList)
        if (UnitOverlay* o = ref.get()) SetShown(*o, static_cast<bool>(o->unit));
}

void UIOverlay::OnAddUnit(Unit* unit) {
    if (!unit) return;
    UnitOverlay* overlay = nullptr;
    // A unit that already has an overlay keeps it, provided both sides agree, so a repeated insert
    // event does not use up a second one.
    if (UnitOverlay* own = unit->MonUnitOverlay.get(); own && own->unit.get() == unit) overlay = own;
    for (std::size_t i = 0; !overlay && i < unitOverlayList.size(); ++i)
        if (UnitOverlay* o = unitOverlayList[i].get(); o && o->IsFree()) overlay = o;
    // Every overlay is bound: one more, so the newcomer is not left without.
    if (!overlay) overlay = AddOverlay();
    if (!overlay) {
        engine::Log::Warning("UIOverlay: no overlay for " + unit->object()->name());
        return;
    }
    // The overlay is only bound here; Place shows it in the next frame of play if the unit is on
    // screen.
    OnOverlaySetup(unit, overlay);
}

// Dresses an overlay for its unit and binds the two. It must set every icon that differs between
// human and computer units, since the overlay may come from a unit of the other kind.
void UIOverlay::OnOverlaySetup(Unit* unit, UnitOverlay* overlay) {
    if (!unit || !overlay) return;
    EnablePart(overlay->iconFondAffDG, false);
    EnablePart(overlay->TextAffDG, false);
    EnablePart(overlay->iconTDMAffDG, false);

    engine::Image* fill = nullptr;
    engine::Image* fillBack = nullptr;
    // The fill is the image on the HP bar itself, and the darker back is the image on its parent.
    // Either may be absent, and paint then skips it.
    if (engine::RectTransform* bar = overlay->TransformbarHP.get()) {
        fill = bar->object()->GetComponent<engine::Image>();
        if (engine::Transform* parent = bar->transform().parent())
            fillBack = parent->object().GetComponent<engine::Image>();
    }
    const auto paint = [&](const engine::Color& front, const engine::Color& back) {
        if (fill) fill->SetColor(front);
        if (fillBack) fillBack->SetColor(back);
    };

    if (unit->isAIUnit) {
        // Rank 0 keeps the ordinary background, 1 takes the powerful one and 2 the boss one. Any
        // other rank is logged and keeps the ordinary one.
        const std::string* picture = &ImageFondJoueurAI;
        if (unit->PuissanceUnite == 1) {
            picture = &ImageFondJoueurAIPuissant;
        } else if (unit->PuissanceUnite == 2) {
            picture = &ImageFondJoueurAIBoss;
        } else if (unit->PuissanceUnite != 0) {
            engine::Log::Warning("UIOverlay: " + unit->object()->name() + " has rank " +
                                 std::to_string(unit->PuissanceUnite) + "; it is dressed as an ordinary unit");
        }
        EnablePart(overlay->iconMVT, false);
        EnablePart(overlay->iconCBT, false);
        EnablePart(overlay->SecondeAttaque, false);
        EnablePart(overlay->iconCBT2, false);
        if (engine::Image* back = overlay->barHPFond.get()) back->SetSprite(*picture);
        paint(kComputerFill, kComputerFillBack);
    } else {
        // The second-attack icons are enabled only when attackRemain is exactly 2 at the moment of
        // binding.
        const bool second = unit->attackRemain == 2;
        EnablePart(overlay->iconMVT, true);
        EnablePart(overlay->iconCBT, true);
        EnablePart(overlay->SecondeAttaque, second);
        EnablePart(overlay->iconCBT2, second);
        // An overlay handed on from a unit that had acted this turn shows the newcomer's actions.
        SetObjectActive(overlay->iconMVT, true);
        SetObjectActive(overlay->iconCBT, true);
        SetObjectActive(overlay->iconCBT2, true);
        if (engine::Image* back = overlay->barHPFond.get()) back->SetSprite(ImageFondJoueurHumain);
        paint(kPlayerFill, kPlayerFillBack);
    }
    // Both directions are set together, because OnAddUnit reuses an overlay only when they agree.
    overlay->unit = unit;
    unit->MonUnitOverlay = overlay;
    // Clears icons left by the previous unit; the next OnUnitProcessEffects fills them again.
    ResetEffects(overlay);
}

void UIOverlay::ResetEffects(UnitOverlay* overlay) {
    if (!overlay) return;
    // Icons and texts are paired by index, so only the length both lists share is walked.
    const std::size_t n = std::min(overlay->iconEffet.size(), overlay->textEffet.size());
    for (std::size_t i = 0; i < n && i < UnitOverlay::kEffectSlots; ++i) {
        SetObjectActive(overlay->iconEffet[i], false);
        SetObjectActive(overlay->textEffet[i], false);
    }
}

// --- placement -------------------------------------------------------------------------------------------

void UIOverlay::SetShown(UnitOverlay& overlay, bool shown) {
    // Place calls this each frame, so the object is switched only on a change. The renderers' flag
    // is written every time, which also covers renderers added to the unit later.
    if (overlay.object()->activeSelf() != shown) overlay.object()->SetActive(shown);
    if (Unit* u = overlay.unit.get())
        for (engine::Renderer* r : u->object()->GetComponentsInChildren<engine::Renderer>(true))
            r->healthBar = !shown;
}

void UIOverlay::LateUpdate() {
    // Outside the Play phase the overlays keep their last state, which lets OnGameOver hide them
    // for good once the phase has moved on.
    if (GameControl::GetGamePhase() != _GamePhase::Play) return;
    for (std::size_t i = 0; i < unitOverlayList.size(); ++i)
        if (UnitOverlay* o = unitOverlayList[i].get()) Place(*o);
}

void UIOverlay::Place(UnitOverlay& overlay) {
    Unit* unit = overlay.unit.get();
    const engine::Camera* cam = mainCam.get();
    // The order matters: camera and unit are tested before anything is read from them. The later
    // uses of cam and unit rely on visible being true.
    bool visible = cam && unit && !unit->IsDestroyed() &&
                   unit->object()->layer() != LayerManager::GetLayerUnitInvisible();
    const engine::Vector3 world = unit ? unit->transform().position() : engine::Vector3();
    if (visible) {
        const engine::Vector3 v = cam->WorldToViewportPoint(world);
        // Viewport coordinates run from 0 to 1 across the screen, so a unit whose position
        // projects to x = 1.02 loses its overlay even if part of its model still shows.
        visible = v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f;
    }
    SetShown(overlay, visible);
    if (!visible) return;

    const engine::Vector3 s = cam->WorldToScreenPoint(world);
    const float f = UI::GetScaleFactor();
    const CameraControl* rig = MonCameraControl.get();
    const float zoom = rig ? rig->currentZoom : -30.0f;
    // The vertical offset depends on the zoom: at -30 it is 15 - 40 = -25 pixels, at -60 it is 30
    // - 40 = -10. Dividing by the scale factor turns screen pixels into interface units.
    SetInterfaceLocal(*overlay.object(), engine::Vector2(s.x / f, (s.y - 0.5f * zoom - 40.0f) / f));

    if (engine::Text* hp = overlay.textHP.get()) hp->SetText(Ceil(unit->HP) + "/" + Ceil(unit->GetFullHP()));
    // The right anchor is a share of the parent's width, so 12 of 40 HP fills 0.3 of the bar
    // without any width being computed.
    if (engine::RectTransform* bar = overlay.TransformbarHP.get())
        bar->anchorMax = engine::Vector2(HPShare(unit->HP, unit->GetFullHP()), 1.0f);
}

// --- action icons ----------------------------------------------------------------------------------------

void UIOverlay::onUnitFinDeCBT(Unit* unit) {
    if (!unit || unit->isAIUnit) return;
    UnitOverlay* o = unit->MonUnitOverlay.get();
    if (!o) return;
    // With two attacks, the first one leaves 1 and hides the second icon; the next leaves 0 and
    // hides the main one too.
    if (unit->attackRemain <= 1) SetObjectActive(o->iconCBT2, false);
    if (unit->attackRemain <= 0) SetObjectActive(o->iconCBT, false);
}

void UIOverlay::onUnitFinDeMVT(Unit* unit) {
    if (!unit || unit->isAIUnit) return;
    UnitOverlay* o = unit->MonUnitOverlay.get();
    if (o && unit->moveRemain <= 0) SetObjectActive(o->iconMVT, false);
}

void UIOverlay::OnFinDuTour() {
    // Runs over the whole pool, bound or not, and undoes what the two handlers above have hidden.
    for (const auto& ref : unitOverlayList) {
        UnitOverlay* o = ref.get();
        if (!o || !o->iconCBT) continue;
        SetObjectActive(o->iconCBT, true);
        SetObjectActive(o->iconMVT, true);
        const engine::Image* second = o->SecondeAttaque.get();
        if (second && second->object()->activeSelf()) SetObjectActive(o->iconCBT2, true);
    }
}

// --- effect icons ----------------------------------------------------------------------------------------

void UIOverlay::OnUnitProcessEffects(Unit* unit) {
    UnitOverlay* o = unit ? unit->MonUnitOverlay.get() : nullptr;
    if (!o) return;
    // All slots are cleared first, so an effect that has ended loses its icon even when the list
    // is now empty.
    ResetEffects(o);
    const std::vector<Effect>& effects = unit->GetEffectList();
    if (effects.empty()) return;

    int n = 0;
    // An effect's index is also its slot, and effects beyond kEffectSlots are not shown.
    for (std::size_t p = 0; p < effects.size() && p < UnitOverlay::kEffectSlots; ++p) {
        const Effect& e = effects[p];
        if (e.durationCounter.duration < 0.0f) continue;
        if (engine::Image* icon = p < o->iconEffet.size() ? o->iconEffet[p].get() : nullptr) {
            icon->object()->SetActive(true);
            icon->SetSprite(e.icon);
            if (auto* holder = icon->object()->GetComponent<UnitEffectIcon>()) holder->MonEffet = e;
        }
        if (engine::Text* label = p < o->textEffet.size() ? o->textEffet[p].get() : nullptr) {
            // An effect whose duration is 0 or less gets an icon without a number. Otherwise the
            // label shows what is left on its counter, not the full duration.
            const bool counted = e.duration > 0;
            label->object()->SetActive(counted);
            if (counted) label->SetText(engine::NumberFormat::FormatShortest(e.durationCounter.duration));
        }
        ++n;
    }
    // Slots 0 to n - 1 are laid out, centred on the overlay, whichever of them were filled.
    for (int k = 0; k < n; ++k) {
        // Icon and number share the slot's x; the number sits 5 to the right of the icon's
        // position and 7 below it.
        const float x = EffectSlotX(k, n);
        const auto slot = static_cast<std::size_t>(k);
        if (slot < o->iconEffet.size())
            if (engine::Image* icon = o->iconEffet[slot].get()) SetInterfaceLocal(*icon->object(), {x, 30.0f});
        if (slot < o->textEffet.size())
            if (engine::Text* label = o->textEffet[slot].get()) SetInterfaceLocal(*label->object(), {x + 5.0f, 23.0f});
    }
}

// --- floating texts and the rest -------------------------------------------------------------------------

engine::Text* UIOverlay::GetUnusedTextOverlay() {
    for (const auto& ref : textOverlayList)
        if (engine::Text* t = ref.get(); t && t->text.empty()) return t;
    engine::Text* first = textOverlayList.empty() ? nullptr : textOverlayList[0].get();
    if (!first) return nullptr;
    engine::SceneObject& source = *first->object();
    engine::SceneObject* copy =
        engine::ObjectCopy::Copy(source, source.transform().parent(), source.name() + "(Clone)");
    engine::Text* label = copy ? copy->GetComponent<engine::Text>() : nullptr;
    if (!label) return nullptr;
    // The copy comes from label 0, which is busy at this point; its text and colour are
    // overwritten by OnTextOverlay.
    copy->transform().SetLocalScale(source.transform().localScale());
    label->raycastTarget = false;
    textOverlayList.emplace_back(label);
    return label;
}

void UIOverlay::OnTextOverlay(const TextOverlay& message) {
    engine::Text* label = GetUnusedTextOverlay();
    if (!label) return;
    label->fontSize = kTextFontSize;
    label->SetText(message.msg);
    label->SetColor(message.useColor ? message.color : kTextDefaultColor);
    // The place is computed once, so the text rises from where the event happened and does not
    // follow the unit or the camera. Without a camera the label stays where it was last.
    if (const engine::Camera* cam = mainCam.get()) {
        const engine::Vector3 s = cam->WorldToScreenPoint(message.pos);
        const float f = UI::GetScaleFactor();
        SetInterfaceLocal(*label->object(), engine::Vector2(s.x / f, s.y / f));
    }
    label->object()->SetActive(true);
    StartRoutine(TextOverlayRoutine(label));
}

// t runs at 1.5 per second and ends at 2, so a text lasts about 1.33 s and rises about 40 units.
// Alpha stays at 1 until t passes 1, after about 0.67 s, then falls to 0. It runs on deltaTime,
// unlike the HUD messages, which use unscaled time.
engine::Routine UIOverlay::TextOverlayRoutine(engine::Ref<engine::Text> label) {
    float t = 0.0f;
    while (engine::Text* l = label.get()) {
        if (t >= 2.0f) {
            // Emptying the text hands the label back to the pool; its object stays active.
            l->SetText("");
            co_return;
        }
        const float dt = engine::Time::deltaTime();
        engine::Vector2 p = InterfaceLocal(*l->object());
        p.y += 30.0f * dt;
        SetInterfaceLocal(*l->object(), p);
        engine::Color c = l->color;
        c.a = engine::Mathf::Clamp01(2.0f - t);
        l->SetColor(c);
        t += 1.5f * dt;
        co_await engine::NextFrame{};
    }
}

void UIOverlay::OnGameOver(int) {
    for (const auto& ref : unitOverlayList)
        if (UnitOverlay* o = ref.get(); o && o->object()->activeSelf()) SetShown(*o, false);
}

void UIOverlay::OnHoverTile(Tile* tile) {
    Unit* unit = tile ? tile->unit.get() : nullptr;
    // The tile is read only when a unit was found, which implies a tile. An empty, missing or
    // invisible tile hides the card.
    if (unit && tile->IsVisible())
        UIUnitInfoTooltip::Show(unit);
    else
        UIUnitInfoTooltip::Hide();
}

}  // namespace norvane
