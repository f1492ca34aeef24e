#pragma once
// The legacy input facade over the same devices: static queries, false or zero when the device is absent.
// Mouse buttons are 0 left, 1 right, 2 middle.
#include <string_view>

#include "engine/input/Key.h"
#include "engine/input/Touchscreen.h"
#include "engine/math/Vector.h"

namespace engine {

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::None;
};

class Input {
public:
    // Touches of Touchscreen::current()->touches(), in the same order.
    static int touchCount();
    // An index outside 0..touchCount()-1 logs an error and gives a touch in phase None.
    static Touch GetTouch(int index);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // By control name (Key.h); an unknown name logs an error and reads false.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool anyKey();
};

}  // namespace engine
