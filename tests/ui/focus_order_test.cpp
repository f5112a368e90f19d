#include "ui/window/focus_order.h"

#include <gtest/gtest.h>

namespace punctavo {
namespace {

// The form's tab stops in focus order: text, ink, background, columns, rows,
// font button, draw button, output.
const std::vector<int> kFormList = {15, 13, 14, 2, 1, 5, 9, 7};

TEST(FocusOrderList, SortsByTabOrderWithTiesInReverseFormOrder) {
    const std::vector<FocusCandidate> candidates = {
        {1, 4, true}, {2, 3, true}, {3, 0, false}, {4, 0, false}, {5, 5, true},
        {6, 0, false}, {7, 7, true}, {8, 0, false}, {9, 6, true}, {10, 0, false},
        {11, 0, false}, {12, 0, false}, {13, 1, true}, {14, 2, true}, {15, 0, true}};
    EXPECT_EQ(focusOrderList(candidates), kFormList);

    EXPECT_EQ(focusOrderList({{1, 0, true}, {2, 0, true}, {3, 0, true}, {4, -1, true}}),
              (std::vector<int>{4, 3, 2, 1}));
    EXPECT_TRUE(focusOrderList({{1, 0, false}}).empty());
}

TEST(FocusOrderList, LabelsAndTheCommonDialogNeverTakeTheFocus) {
    EXPECT_FALSE(kindTakesFocus(ComponentKind::Label));
    EXPECT_FALSE(kindTakesFocus(ComponentKind::CommonDlg));
    EXPECT_FALSE(kindTakesFocus(ComponentKind::window));
    EXPECT_TRUE(kindTakesFocus(ComponentKind::EditBox));
    EXPECT_TRUE(kindTakesFocus(ComponentKind::Button));
}

struct MoveCase {
    std::vector<int> list;
    int focused;
    FocusMove move;
    std::optional<int> expected;
};

TEST(FocusMoveTarget, FollowsTheListAndAnchorsControlsOutsideIt) {
    const auto fwd = FocusMove::forward;
    const auto back = FocusMove::backward;
    const std::vector<MoveCase> cases = {
        // In the list: neighbours, wrapping at both ends.
        {kFormList, 15, fwd, 13},
        {kFormList, 1, fwd, 5},
        {kFormList, 7, fwd, 15},
        {kFormList, 15, back, 7},
        {kFormList, 13, back, 15},
        // Outside: the first entry not later in the form; Shift+Tab the one before it.
        {kFormList, 12, fwd, 2},
        {kFormList, 12, back, 14},
        {kFormList, 8, fwd, 2},
        {kFormList, 3, fwd, 2},
        {kFormList, 3, back, 14},
        {{5, 9, 7}, 6, fwd, 5},
        {{5, 9, 7}, 6, back, 7},
        // Outside with no such entry: first for Tab, last for Shift+Tab.
        {{5, 9, 7}, 4, fwd, 5},
        {{5, 9, 7}, 4, back, 7},
        // The focus stays: an empty list, or the target is the focused control.
        {{}, 3, fwd, std::nullopt},
        {{4}, 4, fwd, std::nullopt},
        {{4}, 4, back, std::nullopt},
        {{4}, 9, fwd, 4},
    };
    for (const MoveCase& c : cases)
        EXPECT_EQ(focusMoveTarget(c.list, c.focused, c.move), c.expected)
            << "focused " << c.focused << (c.move == fwd ? " Tab" : " Shift+Tab");
}

}  // namespace
}  // namespace punctavo
