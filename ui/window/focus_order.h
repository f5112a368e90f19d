#pragma once
// The keyboard focus order of the main window's controls, as plain logic.
#include <cstdint>
#include <optional>
#include <vector>

#include "form/form.h"

namespace punctavo {

struct FocusCandidate {
    int formNumber = 0;
    std::int32_t tabOrder = 0;
    // Exists, is shown, is enabled, is of a kind that takes the focus and is a tab stop.
    bool eligible = false;
};

// Every kind but labels and the common dialog can take the keyboard focus.
bool kindTakesFocus(ComponentKind kind);

// The form numbers of the eligible candidates by ascending tab order;
// equal tab orders stand in reverse form order.
std::vector<int> focusOrderList(std::vector<FocusCandidate> candidates);

enum class FocusMove { forward, backward };

// The control that Tab (forward) or Shift+Tab (backward) gives the focus to,
// when `focused` (a form number) has it; nothing when the focus stays.
std::optional<int> focusMoveTarget(const std::vector<int>& list, int focused, FocusMove move);

}  // namespace punctavo
