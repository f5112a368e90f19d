/*
 * Checks how windowKeyAction maps a key, its modifiers and a flag for whether Esc closes the
 * window to an action. A table covers the mapping with the flag set, and a second test clears it
 * for plain Esc.
 */
#include "ui/window/window_keys.h"

#include <gtest/gtest.h>

namespace punctavo {
namespace {

struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    WindowKeyAction expected;
};

TEST(WindowKeyAction, MatchesOnlyWithExactlyTheNamedModifiers) {
    using A = WindowKeyAction;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift, so both forms must move the
    // focus backward. The keypad modifier does not stop Tab, whereas an added Ctrl or Alt hands
    // the key to the control.
    const std::vector<KeyCase> cases = {
        {Qt::Key_Tab, none, A::focusForward},
        {Qt::Key_Tab, Qt::KeypadModifier, A::focusForward},
        {Qt::Key_Backtab, Qt::ShiftModifier, A::focusBackward},
        {Qt::Key_Tab, Qt::ShiftModifier, A::focusBackward},
        {Qt::Key_Tab, Qt::ControlModifier, A::passToControl},
        {Qt::Key_Tab, Qt::AltModifier, A::passToControl},
        {Qt::Key_Backtab, Qt::ShiftModifier | Qt::ControlModifier, A::passToControl},
        {Qt::Key_Escape, none, A::closeWindow},
        {Qt::Key_Escape, Qt::ShiftModifier, A::passToControl},
        {Qt::Key_Escape, Qt::ControlModifier, A::passToControl},
        {Qt::Key_F4, Qt::AltModifier, A::closeWindow},
        {Qt::Key_F4, none, A::passToControl},
        {Qt::Key_Return, none, A::passToControl},
        {Qt::Key_Enter, Qt::KeypadModifier, A::passToControl},
        {Qt::Key_F1, none, A::passToControl},
        {Qt::Key_A, none, A::passToControl},
    };
    // The message names the failing row, with the key in hexadecimal.
    for (const KeyCase& c : cases)
        EXPECT_EQ(windowKeyAction(c.key, c.modifiers, true), c.expected)
            << "key " << std::hex << c.key << " modifiers " << c.modifiers.toInt();
}

TEST(WindowKeyAction, EscReachesTheControlWhenItDoesNotCloseTheWindow) {
    EXPECT_EQ(windowKeyAction(Qt::Key_Escape, Qt::NoModifier, false),
              WindowKeyAction::passToControl);
}

}  // namespace
}  // namespace punctavo
