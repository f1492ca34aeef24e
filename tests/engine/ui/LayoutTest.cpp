/*
 * Checks where layout groups, size fitters and layout elements put and size their children. Tests
 * build a small tree of boxes, run a layout either at once through LayoutRebuilder or at the end
 * of a frame through Step, and compare the resulting rectangles with values worked out by hand.
 * World y grows upwards, so the first row of a column has the largest y. The later tests cover
 * when a layout happens: a change waits for the end of the frame unless a rebuild is forced.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "WidgetFixture.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

class Layout : public ui_test::WidgetTest {
protected:
    // Children with the given sizes (as size deltas, and as preferred sizes through a layout element).
    std::vector<RectTransform*> Children(GameObject* parent, const std::vector<Vector2>& sizes) {
        std::vector<RectTransform*> out;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            GameObject* child =
                Box("Item" + std::to_string(i), {0, 0, sizes[i].x, sizes[i].y}, parent->transform());
            // The same numbers are given twice because a group that controls its children reads
            // the preferred sizes, while one that does not keeps the size of the box.
            auto* element = child->AddComponent<LayoutElement>();
            element->SetPreferredWidth(sizes[i].x);
            element->SetPreferredHeight(sizes[i].y);
            out.push_back(child->rectTransform());
        }
        return out;
    }
    // Returns void because ASSERT_EQ needs that. On a count mismatch it leaves this helper before
    // any index can run past the shorter list, though the calling test goes on.
    static void ExpectRects(const std::vector<RectTransform*>& rects, const std::vector<Rect>& expected) {
        ASSERT_EQ(rects.size(), expected.size());
        for (std::size_t i = 0; i < rects.size(); ++i) {
            Rect r = rects[i]->worldRect();
            SCOPED_TRACE(testing::Message() << "child " << i << ": " << r.x << ", " << r.y << ", " << r.width
                                            << ", " << r.height);
            // A tolerance is needed since some expected values are rounded thirds, such as
            // 123.3333.
            EXPECT_NEAR(r.x, expected[i].x, 1e-3);
            EXPECT_NEAR(r.y, expected[i].y, 1e-3);
            EXPECT_NEAR(r.width, expected[i].width, 1e-3);
            EXPECT_NEAR(r.height, expected[i].height, 1e-3);
        }
    }
};

TEST_F(Layout, AColumnPlacesItsChildrenFromTheTop) {
    struct Case {
        const char* name;
        bool control;
        bool expandWidth;
        bool expandHeight;
        bool reverse;
        TextAnchor alignment;
        RectOffset padding;
        std::vector<Rect> expected;
    };
    // The order is left, right, top, bottom. In a 300 by 500 column this leaves a width of 300 -
    // 10 - 20 = 270, and the first row of height 50 starts at y = 500 - 30 - 50 = 420.
    const RectOffset pad{10, 20, 30, 40};
    // With both directions expanded, 500 - 70 = 430 is available and the rows prefer 50 + 100 + 50
    // + 2 * 5 = 210. The remaining 220 is split in three, so each row gains 73.3333. In the
    // centred case the same 210 without padding leaves (500 - 210) / 2 = 145 above and below.
    // Reversing swaps the rows' places but not their order in the list, so the first child gets y
    // = 260.
    const std::vector<Case> cases = {
        {"controlled, widths expanded",
         true,
         true,
         false,
         false,
         TextAnchor::UpperLeft,
         pad,
         {{10, 420, 270, 50}, {10, 315, 270, 100}, {10, 260, 270, 50}}},
        {"controlled, both expanded: the extra height is shared",
         true,
         true,
         true,
         false,
         TextAnchor::UpperLeft,
         pad,
         {{10, 346.6667f, 270, 123.3333f}, {10, 168.3333f, 270, 173.3333f}, {10, 40, 270, 123.3333f}}},
        {"sizes kept, centred",
         false,
         false,
         false,
         false,
         TextAnchor::MiddleCenter,
         {},
         {{100, 305, 100, 50}, {50, 200, 200, 100}, {100, 145, 100, 50}}},
        {"reversed",
         true,
         true,
         false,
         true,
         TextAnchor::UpperLeft,
         pad,
         {{10, 260, 270, 50}, {10, 315, 270, 100}, {10, 420, 270, 50}}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        GameObject* column = Box("Column", {0, 0, 300, 500});
        auto* group = column->AddComponent<VerticalLayoutGroup>();
        group->childControlWidth = group->childControlHeight = c.control;
        group->childForceExpandWidth = c.expandWidth;
        group->childForceExpandHeight = c.expandHeight;
        group->reverseArrangement = c.reverse;
        group->spacing = 5;
        group->SetPadding(c.padding);
        group->SetChildAlignment(c.alignment);
        auto children = Children(column, {{100, 50}, {200, 100}, {100, 50}});
        LayoutRebuilder::ForceRebuildLayoutImmediate(column->rectTransform());
        ExpectRects(children, c.expected);
        // Each case builds its own column and removes it at once, so that no earlier tree takes
        // part in the next case.
        Object::DestroyImmediate(column);
    }
}

TEST_F(Layout, ARowSharesWhatIsLeftByFlexibilityAndShrinksBetweenMinAndPreferred) {
    GameObject* row = Box("Row", {0, 0, 600, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    group->spacing = 10;
    auto children = Children(row, {{100, 40}, {100, 40}, {100, 40}});
    // The only child with a flexible width takes all that is left over: 600 - 3 * 100 - 2 * 10 =
    // 280, which makes it 380 wide and moves the third child to 500.
    children[1]->GetComponent<LayoutElement>()->SetFlexibleWidth(1);
    for (auto* child : children) child->GetComponent<LayoutElement>()->SetMinWidth(50);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row->rectTransform());
    ExpectRects(children, {{0, 0, 100, 100}, {110, 0, 380, 100}, {500, 0, 100, 100}});
    // The group's own sizes are the sums over its children plus two gaps: 3 * 100 + 20 preferred
    // and 3 * 50 + 20 minimum. The flexible share is not part of either.
    EXPECT_FLOAT_EQ(group->preferredWidth(), 320);
    EXPECT_FLOAT_EQ(group->minWidth(), 170);

    // Too narrow for the preferred sizes: each child gets the same part of the way from its minimum to its
    // preferred width, here (200 - 150) / (300 - 150).
    row->rectTransform()->SetSizeDelta({200, 100});
    // Without gaps the full 200 goes to the children, which keeps the fraction at 50 / 150. Each
    // width is then 50 + 50 / 3 = 66.667, and flexibility plays no part because nothing is left
    // over.
    group->spacing = 0;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row->rectTransform());
    float width = 50 + 50 * (200 - 150) / 150.0f;
    EXPECT_NEAR(children[0]->rect().width, width, 1e-3);
    // Measured from the row's own left edge, which may have moved when the row was resized.
    EXPECT_NEAR(children[2]->worldRect().x - row->rectTransform()->worldRect().x, 2 * width, 1e-3);
}

TEST_F(Layout, AGridFillsCellsFromItsStartCorner) {
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        GridLayoutGroup::Corner corner;
        std::vector<Rect> expected;
        float preferredHeight;
    };
    using C = GridLayoutGroup::Constraint;
    // The cells come out at 100 by 100 with gaps of 10. Three columns need 320 of the 350
    // available and four would need 430, so the flexible grid has three columns and two rows, 210
    // high. Two fixed columns need three rows, 320 high, which overflows the 300 of the box and
    // puts the last row at y = -20. From the lower right corner the cells fill leftwards and then
    // upwards, so the fifth child ends in the top row with the cell to its left empty.
    const std::vector<Case> cases = {
        {"as many columns as fit",
         C::Flexible,
         GridLayoutGroup::Corner::UpperLeft,
         {{0, 200, 100, 100},
          {110, 200, 100, 100},
          {220, 200, 100, 100},
          {0, 90, 100, 100},
          {110, 90, 100, 100}},
         210},
        {"two columns",
         C::FixedColumnCount,
         GridLayoutGroup::Corner::UpperLeft,
         {{0, 200, 100, 100},
          {110, 200, 100, 100},
          {0, 90, 100, 100},
          {110, 90, 100, 100},
          {0, -20, 100, 100}},
         320},
        {"two columns from the lower right",
         C::FixedColumnCount,
         GridLayoutGroup::Corner::LowerRight,
         {{110, -20, 100, 100},
          {0, -20, 100, 100},
          {110, 90, 100, 100},
          {0, 90, 100, 100},
          {110, 200, 100, 100}},
         320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* gridObject = Box("Grid", {0, 0, 350, 300});
        auto* grid = gridObject->AddComponent<GridLayoutGroup>();
        grid->spacing = {10, 10};
        grid->constraint = c.constraint;
        grid->startCorner = c.corner;
        // Sizes of 1 by 1 show that the grid ignores what its children prefer and gives them the
        // cell size.
        auto children = Children(gridObject, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
        LayoutRebuilder::ForceRebuildLayoutImmediate(gridObject->rectTransform());
        ExpectRects(children, c.expected);
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(gridObject->rectTransform()), c.preferredHeight);
        Object::DestroyImmediate(gridObject);
    }
}

TEST_F(Layout, AFittedColumnGrowsWithItsRowsOncePerFrameOrAtOnceWhenAsked) {
    GameObject* list = Box("List", {0, 0, 400, 600});
    GameObject* contentObject = GameObject::CreateUI("Content", list->transform());
    auto* content = contentObject->rectTransform();
    // Both anchors lie on the top edge of the list and span its width, and the pivot is at the top
    // too. With a zero size delta the content is as wide as the list, 400, and the fitter makes it
    // grow downwards from y = 600.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* group = contentObject->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    group->spacing = 10;
    group->SetPadding({0, 0, 5, 5});
    contentObject->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto rows = Children(contentObject, {{0, 40}, {0, 40}, {0, 40}, {0, 40}});
    // Of the four rows, the ignored one and the inactive one take neither height nor spacing, so
    // two rows of 40 count.
    rows[3]->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    rows[2]->gameObject()->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(content->rect().height, 5 + 40 + 10 + 40 + 5);
    EXPECT_FLOAT_EQ(rows[1]->worldRect().y, 600 - 5 - 40 - 10 - 40);
    EXPECT_FLOAT_EQ(rows[0]->rect().width, 400);

    // A fifth child of height 60, which will add its own gap: 100 + 10 + 60 = 170.
    Children(contentObject, {{0, 60}});
    EXPECT_FLOAT_EQ(content->rect().height, 100);  // not yet: laid out at the end of the frame
    Step();
    EXPECT_FLOAT_EQ(content->rect().height, 170);
    // The row that was inactive now counts with its gap, 170 + 10 + 40 = 220. The forced rebuild
    // applies this without waiting for a frame.
    rows[2]->gameObject()->SetActive(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(content->rect().height, 220);
}

// The frame's layout pass skips trees whose inputs are as it left them; each kind of change it reads must
// still be laid out at the end of the frame it happens in. The oracle is a full layout of the same tree right
// after that frame: it must find nothing to move.
TEST_F(Layout, AChangeInASettledTreeIsLaidOutAtTheEndOfThatFrame) {
    struct Column {
        RectTransform* list;
        RectTransform* content;
        VerticalLayoutGroup* group;
        ContentSizeFitter* fitter;
        std::vector<RectTransform*> rows;
    };
    struct Case {
        const char* name;
        std::function<void(Column&)> change;
    };
    // Each case alters one input and asks for no rebuild itself, so the frame's pass has to notice
    // the change. The first one, for example, takes the settled column from 40 + 50 + 60 + 2 * 10
    // = 170 to 200.
    const std::vector<Case> cases = {
        {"a row's preferred height",
         [](Column& c) { c.rows[0]->GetComponent<LayoutElement>()->SetPreferredHeight(70); }},
        {"a row deactivated", [](Column& c) { c.rows[1]->gameObject()->SetActive(false); }},
        {"a row ignoring layout", [](Column& c) { c.rows[0]->GetComponent<LayoutElement>()->SetIgnoreLayout(true); }},
        {"a row's layout element disabled",
         [](Column& c) { c.rows[1]->GetComponent<LayoutElement>()->SetEnabled(false); }},
        {"a row added", [this](Column& c) { Children(c.content->gameObject(), {{0, 60}}); }},
        {"a row destroyed", [](Column& c) { Object::DestroyImmediate(c.rows[1]->gameObject()); }},
        {"rows reordered", [](Column& c) { c.rows[2]->SetAsFirstSibling(); }},
        {"a row moved by hand", [](Column& c) { c.rows[0]->SetAnchoredPosition({30, -300}); }},
        {"the group's spacing", [](Column& c) { c.group->spacing = 25; }},
        {"the group's padding", [](Column& c) { c.group->SetPadding({4, 8, 15, 16}); }},
        {"the group's child expansion", [](Column& c) { c.group->childForceExpandWidth = false; }},
        {"the fitter's mode", [](Column& c) { c.fitter->verticalFit = ContentSizeFitter::FitMode::MinSize; }},
        {"the list around the tree resized", [](Column& c) { c.list->SetSizeDelta({250, 600}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* list = Box("List", {0, 0, 400, 600});
        GameObject* contentObject = GameObject::CreateUI("Content", list->transform());
        // The group and the fitter start as null and are filled in below, before a case can reach
        // them.
        Column column{list->rectTransform(), contentObject->rectTransform(), nullptr, nullptr, {}};
        column.content->SetAnchorMin({0, 1});
        column.content->SetAnchorMax({1, 1});
        column.content->SetPivot({0.5f, 1});
        column.content->SetSizeDelta({0, 0});
        column.group = contentObject->AddComponent<VerticalLayoutGroup>();
        column.group->childForceExpandHeight = false;
        column.group->spacing = 10;
        column.fitter = contentObject->AddComponent<ContentSizeFitter>();
        column.fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        column.rows = Children(contentObject, {{0, 40}, {0, 50}, {0, 60}});
        // A minimum below the preferred 40, for the case that switches the fitter to MinSize.
        column.rows[0]->GetComponent<LayoutElement>()->SetMinHeight(20);
        Steps(5);  // laid out, then left alone

        // Walks the current children on each call, so an added or destroyed row changes the number
        // of values and shows up as a difference. The cast relies on every child being a UI object
        // with a RectTransform.
        auto snapshot = [&] {
            std::vector<float> values{column.content->rect().width, column.content->rect().height};
            for (Transform* child : column.content->children()) {
                auto* row = static_cast<RectTransform*>(child);
                for (float v : {row->rect().width, row->rect().height, row->anchoredPosition().x,
                                row->anchoredPosition().y})
                    values.push_back(v);
            }
            return values;
        };
        const std::vector<float> before = snapshot();
        c.change(column);
        // Taken before the frame runs. A row moved by hand is put back by the pass, so only this
        // snapshot differs from the settled one in that case.
        const std::vector<float> changed = snapshot();
        Step();
        const std::vector<float> framed = snapshot();
        LayoutRebuilder::ForceRebuildLayoutImmediate(column.content);
        // Compared exactly, without a tolerance: the full layout has to arrive at the very same
        // floats as the frame did.
        EXPECT_EQ(snapshot(), framed);
        // The case shows something: the pass moved rows, or put back what the change moved.
        EXPECT_TRUE(framed != before || changed != before);
        Object::DestroyImmediate(list);
    }
}

TEST_F(Layout, AnImagePrefersItsSpriteSizeAndALayoutElementOutranksIt) {
    auto* texture = Object::Create<Texture2D>(64, 32);
    Sprite* sprite = Sprite::Create(texture, {0, 0, 64, 32}, {0.5f, 0.5f});
    GameObject* icon = Box("Icon", {0, 0, 10, 10});
    icon->AddComponent<Image>()->SetSprite(sprite);
    auto* rect = icon->rectTransform();
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 64);
    // A layout element outranks the image only for values it sets. While its preferred width is
    // unset, the 64 of the sprite still holds.
    auto* element = icon->AddComponent<LayoutElement>();
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 64);  // -1: no opinion
    element->SetPreferredWidth(20);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 20);
    // Once disabled, the element's 20 no longer counts, so the fitter takes the icon from 10 by 10
    // to the sprite's full 64 by 32.
    element->SetEnabled(false);
    auto* fitter = icon->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Runs the pending layout at once, so no Step is needed before the size is read.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(rect->rect().size(), Vector2(64, 32));
}

}  // namespace
