/*
 * Works out where the keyboard focus goes, on form numbers alone and without touching a widget.
 * MainWindow rates its controls as candidates, focusOrderList filters and sorts them, and
 * focusMoveTarget steps through that list, wrapping at both ends.
 */
#include "ui/window/focus_order.h"

#include <algorithm>

namespace punctavo {

bool kindTakesFocus(ComponentKind kind) {
    switch (kind) {
        case ComponentKind::EditBox:
        case ComponentKind::Button:
        case ComponentKind::DrawPanel:
            return true;
        case ComponentKind::window:
        case ComponentKind::Label:
        case ComponentKind::CommonDlg:
            return false;
    }
    return false;
}

std::vector<int> focusOrderList(std::vector<FocusCandidate> candidates) {
    std::erase_if(candidates, [](const FocusCandidate& c) { return !c.eligible; });
    std::sort(candidates.begin(), candidates.end(),
              [](const FocusCandidate& a, const FocusCandidate& b) {
                  // Form numbers 1, 2, 3 with tab orders 1, 0, 0 give the list 3, 2, 1.
                  if (a.tabOrder != b.tabOrder) return a.tabOrder < b.tabOrder;
                  return a.formNumber > b.formNumber;
              });
    std::vector<int> list;
    list.reserve(candidates.size());
    for (const FocusCandidate& c : candidates) list.push_back(c.formNumber);
    return list;
}

std::optional<int> focusMoveTarget(const std::vector<int>& list, int focused, FocusMove move) {
    if (list.empty()) return std::nullopt;
    const std::size_t n = list.size();
    // Adding n before taking 1 keeps the unsigned index from underflowing: with n = 3, index 0
    // gives 2.
    const auto before = [n](std::size_t i) { return (i + n - 1) % n; };

    std::size_t target = 0;
    const auto inList = std::find(list.begin(), list.end(), focused);
    if (inList != list.end()) {
        const auto i = static_cast<std::size_t>(inList - list.begin());
        target = move == FocusMove::forward ? (i + 1) % n : before(i);
    } else {
        // A focused control outside the list: anchor on the first entry that
        // does not come later in the form than it.
        const auto anchor = std::find_if(list.begin(), list.end(),
                                         [focused](int number) { return number <= focused; });
        // Every entry comes later in the form than the focused control, so the move enters the
        // list at one of its ends.
        if (anchor == list.end()) {
            target = move == FocusMove::forward ? 0 : n - 1;
        } else {
            // With the list 5, 3 and the focus on 4, the anchor is 3: forward goes to 3, backward
            // to 5.
            const auto i = static_cast<std::size_t>(anchor - list.begin());
            target = move == FocusMove::forward ? i : before(i);
        }
    }
    // A list whose single entry has the focus wraps onto itself.
    if (list[target] == focused) return std::nullopt;
    return list[target];
}

}  // namespace punctavo
