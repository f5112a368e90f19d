// The labels and push buttons of the window loaded from the form: what they
// show, which keys activate a button, and clicks raising the bound handler.
#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdlib>

#include "engine/cp936.h"
#include "form/label_settings.h"
#include "test_support.h"
#include "ui/controls/colours.h"
#include "ui/controls/control_font.h"
#include "ui/controls/label_widget.h"
#include "ui/controls/push_button.h"
#include "ui/font_chooser/font_chooser_dialog.h"

namespace punctavo {
namespace {

using test::record;
using test::showWindow;

// What the X server shows of a control right now.
QImage onScreen(const MainWindow& window, const QWidget& control) {
    // The control's x and y are relative to its parent, so this holds only for direct children of
    // the window. The window must already be shown, and anything lying over the control is
    // captured too.
    return window.screen()->grabWindow(window.winId(), control.x(), control.y(), control.width(), control.height()).toImage();
}

// Sums the absolute differences of the three colour bytes, from 0 for equal colours to 3 * 255 =
// 765 for black against white. The top byte is ignored.
int distance(Colour a, Colour b) {
    int sum = 0;
    for (int shift : {0, 8, 16}) sum += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
    return sum;
}

// How close the image comes to `colour`. Smoothed glyph edges blend the text
// colour into the background, so only the strokes' cores come near it.
int nearestDistance(const QImage& image, Colour colour) {
    // Starts at the largest possible distance, 765, which is also the result for an image without
    // pixels.
    int nearest = distance(0, 0xFFFFFF);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            nearest = std::min(nearest, distance(toColour(image.pixelColor(x, y)), colour));
    return nearest;
}

TEST(WindowLabels, ShowTheirCaptionsInTheirTextColourOnTheButtonFace) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    for (const FormRecord& r : punctavoForm().records) {
        if (r.header.kind != ComponentKind::Label) continue;
        SCOPED_TRACE(r.header.name);
        // Null when the record is marked as a label but holds settings of another type, which the
        // next line reports as a failure.
        const auto* settings = std::get_if<LabelSettings>(&r.settings);
        ASSERT_TRUE(settings);
        const QWidget* label = window->control(r.header.name);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->geometry(), QRect(r.header.left, r.header.top, r.header.width, r.header.height));

        const QImage shown = onScreen(*window, *label);
        // Some pixel must lie nearer the text colour than half its distance from the button face:
        // with 600 between the two colours, the nearest pixel must be within 299. A label without
        // visible text stays at the full distance and fails.
        EXPECT_LT(2 * nearestDistance(shown, settings->textColour),
                  distance(settings->textColour, buttonFaceColour()));
        EXPECT_EQ(toColour(shown.pixelColor(0, 0)), buttonFaceColour());

        // Pixel for pixel what a label of that caption, font and colours paints.
        LabelWidget alone(nullptr, settings->caption, controlFont(settings->font), settings->textColour,
                          settings->background);
        alone.resize(label->size());
        // Image equality also depends on the pixel format, and a screen grab may use another one
        // than a widget grab, so the lone label is converted first.
        EXPECT_TRUE(shown == alone.grab().toImage().convertToFormat(shown.format()));
    }
}

TEST(WindowButtons, ArePushButtonsWithTheirCaptionsAndFontThatNeverActAsDefault) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    const std::pair<std::string_view, const char*> buttons[] = {{names::fontButton, "选择字体"},
                                                                {names::drawButton, "开始绘画"}};
    for (const auto& [name, caption] : buttons) {
        SCOPED_TRACE(name);
        auto* button = window->controlAs<PushButton>(name);
        ASSERT_TRUE(button);
        // The expected geometry comes from the form's own record, so moving a button in the form
        // does not break this test.
        const ControlHeader& h = punctavoForm().records[test::formNumber(punctavoForm(), name)].header;
        EXPECT_EQ(button->geometry(), QRect(h.left, h.top, h.width, h.height));
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
        EXPECT_EQ(button->font().pixelSize(), 14);
        EXPECT_FALSE(button->autoDefault());
        EXPECT_FALSE(button->isDefault());
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
    }
}

struct KeyCase {
    Qt::Key key;
    bool clicks;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << "key 0x" << std::hex << c.key << (c.clicks ? " clicks" : " clicks nothing");
}

class WindowButtonKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WindowButtonKeys, OnlySpaceClicksTheFocusedDrawButton) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    window->control(names::drawButton)->setFocus();
    // The key goes to whichever widget holds the focus, as a typed key would, so the button is
    // tested through its real focus handling.
    QTest::keyClick(QApplication::focusWidget(), GetParam().key);
    // The output box starts empty, so a size of 0 shows that the key ran no drawing.
    EXPECT_EQ(window->controlAs<EditBox>(names::outputBox)->read().size(), GetParam().clicks ? 3060u : 0u);
    EXPECT_EQ(test::focusedControl(*window), names::drawButton);
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowButtonKeys,
                         ::testing::Values(KeyCase{Qt::Key_Space, true}, KeyCase{Qt::Key_Return, false},
                                           KeyCase{Qt::Key_Enter, false}));

// The click runs whatever the form binds to the button's event 0.
TEST(WindowButtons, AClickRunsTheHandlerTheFormBinds) {
    Form unbound = punctavoForm();
    // Without a bound event the click must leave the output box empty, which shows that drawing is
    // not wired to the button itself.
    record(unbound, names::drawButton).header.events.clear();
    const auto plain = showWindow(unbound);
    ASSERT_TRUE(plain);
    QTest::mouseClick(plain->control(names::drawButton), Qt::LeftButton);
    EXPECT_EQ(plain->controlAs<EditBox>(names::outputBox)->read(), "");

    Form rebound = punctavoForm();
    record(rebound, names::drawButton).header.events = {{kClickEvent, HandlerId::chooseDrawingFont}};
    const auto window = showWindow(rebound);
    ASSERT_TRUE(window);
    bool chooserShown = false;
    // Queued before the click because the click does not return while the modal chooser is open;
    // the timer fires inside the chooser's own event loop.
    QTimer::singleShot(0, [&chooserShown] {
        auto* dialog = qobject_cast<FontChooserDialog*>(QApplication::activeModalWidget());
        chooserShown = dialog != nullptr;
        // Closing the chooser lets the mouse click below return.
        if (dialog) dialog->reject();
    });
    QTest::mouseClick(window->control(names::drawButton), Qt::LeftButton);
    EXPECT_TRUE(chooserShown);
    // An empty output box shows that the new binding replaced the drawing handler and did not just
    // add to it.
    EXPECT_EQ(window->controlAs<EditBox>(names::outputBox)->read(), "");
}

// The rows of a button's image that differ from the same button without a caption.
QRect captionBounds(const ButtonSettings& settings, QSize size) {
    ButtonSettings blank = settings;
    blank.caption.clear();
    // Both buttons share size, font and frame, so those parts cancel out and only the caption's
    // pixels differ.
    PushButton with(settings, QRect(QPoint(), size), nullptr);
    PushButton without(blank, QRect(QPoint(), size), nullptr);
    const QImage a = with.grab().toImage();
    const QImage b = without.grab().toImage();
    QRect bounds;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(PushButton, ACaptionTooWideForTheButtonWrapsOntoMoreLines) {
    ButtonSettings settings;
    settings.font->height = -14;
    const QFontMetrics metrics(controlFont(settings.font));

    // Four full-width characters at 14 pixels take about 56 pixels, which fits the 104-pixel
    // button on one line.
    settings.caption = utf8ToCp936("选择字体");
    const QRect oneLine = captionBounds(settings, QSize(104, 48));
    ASSERT_FALSE(oneLine.isEmpty());
    // Glyph ink may reach a pixel past the line box; half a line more tells one line from two.
    const int oneAndAHalfLines = metrics.lineSpacing() * 3 / 2;
    EXPECT_LT(oneLine.height(), oneAndAHalfLines);

    // Twelve characters need about 168 pixels, more than the button's 104, so they must wrap; the
    // button is made taller here to give the extra lines room.
    settings.caption = utf8ToCp936("选择字体选择字体选择字体");
    const QRect wrapped = captionBounds(settings, QSize(104, 80));
    EXPECT_GT(wrapped.height(), oneAndAHalfLines);
    EXPECT_LE(wrapped.width(), 104);
}

}  // namespace
}  // namespace punctavo
