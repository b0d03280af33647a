// Builds small interfaces in code for tests, and puts the screen back the way it was.
#pragma once

#include <string>

#include "platform/InputFeed.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace testing_support {

class ScopedScreen {
  public:
    ScopedScreen()
        : width_(engine::Screen::width()), height_(engine::Screen::height()), dpi_(engine::Screen::dpi()) {}
    ~ScopedScreen() {
        engine::Screen::SetSize(width_, height_);
        engine::Screen::SetDpi(dpi_);
    }

  private:
    int width_, height_;
    float dpi_;
};

// A centre-anchored rect at `position` (canvas units from the parent's centre) with `size`.
inline engine::RectTransform* Place(engine::SceneObject* o, engine::Vector2 position, engine::Vector2 size) {
    auto* rt = o->GetComponent<engine::RectTransform>();
    if (!rt) rt = o->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

inline engine::Canvas* MakeCanvas(const std::string& name = "Canvas") {
    return engine::CreateObject(name)->AddComponent<engine::Canvas>();
}

// An object with a rect, an image to hit and a T.
template <class T>
T* MakeWidget(const std::string& name, engine::Component* parent, engine::Vector2 position,
              engine::Vector2 size) {
    engine::SceneObject* o = engine::CreateObject(name, &parent->transform());
    Place(o, position, size);
    o->AddComponent<engine::Image>();
    if constexpr (std::is_same_v<T, engine::Image>)
        return o->GetComponent<engine::Image>();
    else
        return o->AddComponent<T>();
}

// Screen point of a canvas-centred position when the canvas scale is 1.
inline engine::Vector2 ScreenCentre() {
    return engine::Vector2(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
}

// An object of a battle scene by its path from the scene's root ("Vyrn_HexGrid/..."), inactive ones too.
inline engine::SceneObject* FindUnderGrid(const std::string& path) {
    engine::SceneObject* root = engine::SceneObject::Find("Vyrn_HexGrid");
    engine::Transform* t = root ? root->transform().Find(path.substr(path.find('/') + 1)) : nullptr;
    return t ? &t->object() : nullptr;
}

inline bool ShownUnderGrid(const std::string& path) {
    engine::SceneObject* o = FindUnderGrid(path);
    return o && o->activeInHierarchy();
}

}  // namespace testing_support
