#pragma once
// The level table and the level bar. Passing level i costs 1000 experience below level 10, 3000 below 20,
// 5000 below 30, 10000 below 100 and 20000 from level 100 on; C(n), the experience that reaches level n, is
// the sum of the first n costs. Levels stop at kMaxLevel, so every threshold fits an int.
//
//   int base = LevelProgression::GetCumulativeXp(level), next = LevelProgression::GetCumulativeXp(level + 1);
//   progression->AddXp(gained);   // the signed-in player's record and the bar follow
//
// The bar shows the current level and the next one in its two texts, and the progress inside the current
// level as the fill (0 to 1) of its filled progress image. Main thread only.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Image;
class TextMeshProUGUI;
}  // namespace engine

namespace mossgrove {

class LevelProgression : public engine::MonoBehaviour {
public:
    static constexpr int kMaxLevel = 10000;

    static void Reflect(engine::TypeBuilder& type);

    // The experience that passing `level` costs.
    static int LevelCost(int level);
    // C(n): 0 for n of 0 or less; n above kMaxLevel + 1 counts as kMaxLevel + 1.
    static int GetCumulativeXp(int n);
    // The level that `xp` reaches: the largest L with C(L) <= xp, at most kMaxLevel; 0 for no or bad xp.
    static int LevelFromXp(float xp);

    // Adds `amount` to the signed-in player's experience (never below 0, at most C(kMaxLevel + 1)), sets
    // the record's level and next threshold and shows them. The store saves them with its next save. Without
    // a signed-in record, or with an amount that is not a finite number, it logs a warning and does nothing.
    void AddXp(float amount);
    // Shows `level`, `level + 1` and the fill (xp - C(level)) / (C(level + 1) - C(level)), clamped to 0..1.
    // A bar without its image or either text shows nothing and writes one warning.
    void ShowLevelProgress(int level, float xp, float unused = 0);

    engine::Ref<engine::Image> progressImage;           // filled: the progress inside the current level
    engine::Ref<engine::TextMeshProUGUI> levelText;      // the current level
    engine::Ref<engine::TextMeshProUGUI> nextLevelText;  // the current level plus one
};

}  // namespace mossgrove
