/*
 * Writes one user record onto the profile screen: name, level bar, avatars, counter labels,
 * sign-up form and feed. UpdateProfilePanel drives it and checks the views it fills for null, so a
 * missing one is skipped and the rest still fill. LevelFill turns the level and its XP into the
 * bar's share. The counters sit in a separate object of the record that may be null; the labels
 * then keep what they showed.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "api/forms/SignUpForm.h"
#include "core/LevelProgression.h"
#include "core/NamedCounters.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "core/UserDataRecord.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "screens/social/FeedListPanel.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"

namespace mossgrove {

namespace texts = online_texts;

namespace {

// A null parent gives null, so lookups can be nested and a missing outer object simply yields no
// inner one.
engine::GameObject* Child(engine::GameObject* parent, std::string_view name) {
    engine::Transform* child = parent ? parent->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

// The text of the level panel's label `label` (its text child), or null.
engine::TextMeshProUGUI* LevelText(engine::GameObject* panel, std::string_view label) {
    engine::GameObject* text = Child(Child(panel, label), texts::kLevelLabelText);
    return text ? text->GetComponent<engine::TextMeshProUGUI>() : nullptr;
}

}  // namespace

float OnlineGameController::LevelFill(int level, float xp) {
    const int base = LevelProgression::GetCumulativeXp(level);
    const int next = LevelProgression::GetCumulativeXp(level + 1);
    // Equal thresholds would divide by zero, and a NaN would pass through std::clamp unchanged, so
    // both give an empty bar.
    if (next == base || !std::isfinite(xp)) return 0.0f;
    // With thresholds of, say, 100 and 300, an xp of 150 gives 50 / 200 = 0.25; an xp of 80 gives
    // -0.1, which the clamp lifts to 0.
    const float fill = (xp - static_cast<float>(base)) / static_cast<float>(next - base);
    return std::clamp(fill, 0.0f, 1.0f);
}

void OnlineGameController::UpdateProfilePanel(const UserDataRecord& user) {
    if (auto* name = nameHolder ? nameHolder->GetComponent<engine::TextMeshProUGUI>() : nullptr) {
        name->SetRichText(false);  // a player's name is shown as written
        name->SetText(user.playerName);
    }
    if (engine::GameObject* panel = levelPanel.Get()) {
        if (auto* label = LevelText(panel, texts::kLevelLabel)) label->SetText(std::to_string(user.level));
        if (auto* label = LevelText(panel, texts::kNextLevelLabel)) label->SetText(std::to_string(user.level + 1));
        if (engine::GameObject* fill = Child(Child(panel, texts::kLevelBar), texts::kLevelBarFill))
            if (auto* image = fill->GetComponent<engine::Image>()) image->SetFillAmount(LevelFill(user.level, user.xp));
        for (RemoteImageView* view : {avatarViewA.Get(), avatarViewB.Get()})
            if (view) view->LoadWithOptions(user.pictureRef, user.level, imageSource.Get(), user.extraValue1);
    }
    if (const PlayerCounters* counters = user.prices.get()) {
        // Arrays 1 to 8 by the counters' own keys, 9 and 10 the profile-only counters, 11 and 12 the
        // balance, 13 and 14 the two kind counters.
        const int values[kCounterLabelArrays] = {
            counters->helper1Count,         counters->helper2Count,         counters->helper3Count,
            counters->helper4Count,         counters->targetedHelper1Count, counters->targetedHelper2Count,
            counters->quantityCount,        counters->namedHelperCount,     counters->profileCount1,
            counters->profileCount2,        counters->balance,              counters->balance,
            counters->kindACount,           counters->kindBCount};
        // Label arrays count from 1 and values from 0: n = 11 and n = 12 read values[10] and
        // values[11], both the balance. The initialisers above must therefore stay in the order of
        // the array numbers.
        for (int n = 1; n <= kCounterLabelArrays; ++n) SetCounterLabels(CounterLabels(n), values[n - 1]);
        engine::Log::Info(FormatText(texts::kProfileCounters, {user.playerName}), this);
    } else {
        engine::Log::Warning(FormatText(texts::kProfileNoCounters, {user.playerName}), this);
    }
    if (signUpForm) signUpForm->Prefill(user.playerName, ThemeCatalog::MapDisplayText(user.profileText));
    LoadAvatar();
    FeedListPanel* feed = feedList ? feedList.Get() : FeedListPanel::Instance();
    if (feed) feed->ToggleViews(false);
}

}  // namespace mossgrove
