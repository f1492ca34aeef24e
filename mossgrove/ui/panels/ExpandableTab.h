#pragma once
// A side tab that widens when chosen and narrows the other tabs of its group. Each of the seven tab groups
// keeps its tab list on the screen that owns it (ui_texts::kTabGroup*): Expand(group) takes the list of that
// group's owner and narrows every other tab in it. A tab of the action-board group with a board set asks the
// board first and widens only when the board agrees; its siblings are narrowed before it asks, so a refusal
// leaves no tab of the group expanded.
//
//   tab->Expand(ui_texts::kTabGroupRanking);   // scene-wired through ExpandOwnGroup with `group` set
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"

namespace mossgrove {

class ActionBoardView;

class ExpandableTab : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Takes the group's tab list from its owner (another text keeps the list held), narrows every other tab
    // of the list, then widens this one (or asks the board, see above).
    void Expand(std::string_view groupText);
    // Expand with this tab's own `group` text: the no-argument form that scene listeners call.
    void ExpandOwnGroup();
    // Narrows an active tab to the collapsed width over the duration and shows its collapsed look; an
    // inactive tab keeps its width.
    void Collapse();
    // The board's answer: true widens this tab, false leaves it as it is (one log line).
    void OnBoardAnswer(bool granted);

    float expandedWidth = 280;
    float collapsedWidth = 86;
    float duration = 0.2f;
    std::vector<engine::Ref<ExpandableTab>> siblings;
    engine::Ref<engine::Sprite> expandedSprite;
    engine::Ref<engine::Sprite> collapsedSprite;
    engine::Ref<engine::GameObject> content;  // shown only while expanded
    engine::Ref<ActionBoardView> board;       // set on tabs of the action-board group only
    int boardIndex = 0;
    std::string group;  // the text ExpandOwnGroup passes

    engine::RectTransform* rect() const { return rect_.Get(); }
    engine::Image* image() const { return image_.Get(); }

protected:
    void Awake() override;

private:
    void Widen();
    void TweenWidth(float width);

    engine::Ref<engine::RectTransform> rect_;
    engine::Ref<engine::Image> image_;
    engine::Tweener widthTween_;
};

}  // namespace mossgrove
