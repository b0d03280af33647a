// What the current frame sees of keys, mouse, touches and axes; fed by a backend or a test through InputFeed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/KeyCode.h"
#include "platform/Touch.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace engine {

class Input {
  public:
    // Down and up are true for the one frame in which the change happened.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool anyKey();
    static bool anyKeyDown();

    // Pixels, (0, 0) at the bottom left, y up; z is 0.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // True once the backend reported a mouse; a touch-only device never hovers.
    static bool mousePresent();

    // Real fingers in the order they went down (ended ones stay listed for the frame they end in),
    // or, with no real finger, the left mouse button as touch 0.
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // "Horizontal", "Vertical" (arrows and WASD; GetAxis eases towards the raw value), "Mouse X", "Mouse Y"
    // (pointer movement this frame), "Mouse ScrollWheel", and the buttons "Fire1", "Fire2", "Fire3", "Jump",
    // "Submit", "Cancel". An unknown name reads 0 with one error line.
    static float GetAxis(std::string_view axis);
    static float GetAxisRaw(std::string_view axis);
    static bool GetButton(std::string_view axis);
    static bool GetButtonDown(std::string_view axis);
    static bool GetButtonUp(std::string_view axis);

    // Text typed this frame; backspace is '\b' and return '\n'.
    static const std::string& inputString();

    // The mouse or any finger is over a raycast target of the interface.
    static bool IsPointerOverUI();

    // Starts a frame: last frame's one-frame changes end, then the events fed since are applied.
    static void NewFrame();
};

}  // namespace engine
