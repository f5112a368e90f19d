/*
 * Checks that the size setters change one dimension of a control, clamped to 0..32627, and leave
 * its position and other dimension alone, and that a window's client size can be read before it is
 * shown.
 */
#include "ui/controls/control_geometry.h"

#include <functional>

#include <QWidget>
#include <gtest/gtest.h>

namespace punctavo {
namespace {

struct SetterCase {
    const char* what;
    std::function<void(QWidget&, std::int32_t)> set;
    std::int32_t value;
    QRect expected;  // starting from (10, 20, 30, 40)
};

TEST(ControlGeometry, SizeSettersClampAndKeepTheRest) {
    // 32628 is one past the upper limit and comes back as 32627; -1 and INT32_MIN come back as 0.
    const std::vector<SetterCase> cases = {
        {"width", setControlWidth, 100, {10, 20, 100, 40}},
        {"width", setControlWidth, -1, {10, 20, 0, 40}},
        {"width", setControlWidth, 32628, {10, 20, 32627, 40}},
        {"height", setControlHeight, INT32_MIN, {10, 20, 30, 0}},
        {"height", setControlHeight, 50000, {10, 20, 30, 32627}},
    };
    QWidget window;
    for (const SetterCase& c : cases) {
        // A fresh control for each case, so no case starts from the geometry another one left.
        QWidget control(&window);
        control.setGeometry(10, 20, 30, 40);
        c.set(control, c.value);
        EXPECT_EQ(control.geometry(), c.expected) << c.what << " := " << c.value;
    }
}

TEST(ControlGeometry, TheClientSizeIsKnownBeforeTheWindowIsShown) {
    QWidget window;
    window.resize(321, 123);
    EXPECT_EQ(clientWidth(window), 321);
    EXPECT_EQ(clientHeight(window), 123);
}

}  // namespace
}  // namespace punctavo
