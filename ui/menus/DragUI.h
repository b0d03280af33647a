// A panel the pointer drags at half its travel, that glides on after a flick and stays inside its parent.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/RectTransform.h"

namespace norvane {

class DragUI : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  public:
    bool mouseDown = false;
    engine::Vector3 startMousePos;
    engine::Vector3 startPos;
    engine::Vector3 currentPos;
    bool restrictX = false;
    bool restrictY = false;
    float fakeX = 0.0f;
    float fakeY = 0.0f;
    float myWidth = 0.0f;
    float myHeight = 0.0f;
    engine::Ref<engine::RectTransform> ParentRT;
    engine::Ref<engine::RectTransform> MyRect;
    engine::Vector3 Vitesse;
    float VitesseMax = 50.0f;
    float Ralentissement = 0.9f;
    bool deplacement = false;

    static constexpr float kArret = 0.5f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    // The panel's place in its parent, in canvas units.
    engine::Vector3 position() const;

  private:
    void SetPosition(const engine::Vector3& p);
    // The pointer in the canvas units the panel is laid out in.
    engine::Vector3 Pointeur() const;
    void Borne();
};

}  // namespace norvane
