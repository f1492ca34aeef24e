#pragma once
// Where content sits in a box: rows upper, middle, lower; columns left, centre, right. Layout groups use it
// for their children; the values are the engine's (0 upper left ... 8 lower right).
namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace engine
