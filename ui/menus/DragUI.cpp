/*
 * Moves a panel in two modes stepped by Update: while the pointer is held down the panel follows
 * it, and after a release in motion it glides with a shrinking speed. OnPointerDown records the
 * origins the drag is measured from, OnPointerUp turns the last movement into Vitesse, and Borne
 * clamps the position after each step. Awake has to resolve the rects before Start can measure the
 * panel.
 */
#include "ui/menus/DragUI.h"

#include "platform/Input.h"
#include "platform/SceneObject.h"

namespace norvane {

void DragUI::Awake() {
    if (!MyRect) MyRect = GetComponent<engine::RectTransform>();
    if (!ParentRT)
        if (engine::RectTransform* rt = MyRect.get()) ParentRT = rt->parentRect();
}

void DragUI::Start() {
    if (const engine::RectTransform* rt = MyRect.get()) {
        myWidth = rt->rect().width * 0.5f;
        myHeight = rt->rect().height * 0.5f;
    }
}

engine::Vector3 DragUI::position() const {
    const engine::RectTransform* rt = MyRect.get();
    return rt ? engine::Vector3(rt->anchoredPosition.x, rt->anchoredPosition.y, 0.0f) : engine::Vector3();
}

void DragUI::SetPosition(const engine::Vector3& p) {
    if (engine::RectTransform* rt = MyRect.get()) rt->anchoredPosition = {p.x, p.y};
}

engine::Vector3 DragUI::Pointeur() const {
    const engine::RectTransform* rt = MyRect.get();
    // With a canvas scale of 2, a pointer at x 300 becomes 150; a missing rect or a scale of zero
    // counts as 1, which avoids dividing by zero.
    const float scale = rt && rt->canvasScale() > 0.0f ? rt->canvasScale() : 1.0f;
    const engine::Vector3 m = engine::Input::mousePosition();
    return {m.x / scale, m.y / scale, 0.0f};
}

void DragUI::OnPointerDown(engine::PointerEventData&) {
    mouseDown = true;
    startPos = position();
    startMousePos = Pointeur();
    currentPos = startMousePos;
}

void DragUI::OnPointerUp(engine::PointerEventData&) {
    mouseDown = false;
    const engine::Vector3 p = Pointeur();
    // currentPos still holds the pointer from the last drag step, so the difference is the travel
    // since then; a still pointer starts no glide.
    if ((p - currentPos).magnitude() <= 0.0f) return;
    Vitesse = engine::Vector3::ClampMagnitude(p - currentPos, VitesseMax);
    deplacement = true;
}

void DragUI::Update() {
    if (deplacement) {
        // Vitesse is a distance per Update call, not per second: 50 shrinks to 45, then 40.5,
        // until it reaches kArret or less.
        SetPosition(position() + Vitesse);
        Vitesse = Vitesse * Ralentissement;
        if (Vitesse.magnitude() <= kArret) {
            Vitesse = engine::Vector3();
            deplacement = false;
        }
    } else if (mouseDown) {
        currentPos = Pointeur();
        // Measured from the press rather than from the previous frame, so errors do not add up: 80
        // units of pointer travel put the panel 40 from its start.
        SetPosition(startPos + (currentPos - startMousePos) / 2.0f);
    } else {
        return;
    }
    Borne();
}

void DragUI::Borne() {
    const engine::RectTransform* parent = ParentRT.get();
    if (!parent) return;
    engine::Vector3 p = position();
    // Half of the free space: a parent 1000 wide and a panel 400 wide give 500 - 200 = 300 to
    // either side of zero.
    const float bx = parent->rect().width * 0.5f - myWidth;
    restrictX = p.x < -bx || p.x > bx;
    if (restrictX) {
        fakeX = p.x < 0.0f ? -bx : bx;
        p = {fakeX, p.y, 0.0f};
    }
    const float by = parent->rect().height * 0.5f - myHeight;
    restrictY = p.y < -by || p.y > by;
    if (restrictY) {
        fakeY = p.y < 0.0f ? -by : by;
        p = {p.x, fakeY, 0.0f};
    }
    SetPosition(p);
}

}  // namespace norvane
