#include "ui/draw/draw_run.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/fake_font.h"
#include "ui/draw/box_bindings.h"
#include "tests/support/composer_doubles.h"
#include "tests/ui/test_support.h"

namespace punctavo {
namespace {

using test::StringSink;
using test::Typed;
using test::TypedInputs;

constexpr Colour kBackground = 0x00F0F0F0;

using BoxCall = std::pair<std::string, Text>;

class RecordingArtBox : public ArtBox {
public:
    void setContent(const Text& text) override { calls.emplace_back("set", text); }
    void appendContent(const Text& text) override { calls.emplace_back("append", text); }
    std::vector<BoxCall> calls;
};

DrawSurface makeSurface() {
    return DrawSurface(DrawSurface::kPanelWidth, DrawSurface::kPanelHeight, kBackground, kBlack, nullptr,
                       std::make_shared<testing::FakeFont>(10, 6));
}

// The art a plain run of the composer makes of the same inputs.
Text composedArt(const Typed& typed) {
    DrawSurface surface = makeSurface();
    TypedInputs inputs(typed);
    StringSink sink;
    DotMatrixComposer(surface, inputs, sink);
    return sink.art;
}

// The box calls of a run whose whole rows make `art`.
std::vector<BoxCall> expectedCalls(const Text& art) {
    std::vector<BoxCall> calls{{"set", ""}};
    if (!art.empty()) calls.emplace_back("append", art);
    return calls;
}

DrawRunLimits eagerLimits() {
    DrawRunLimits limits;
    limits.progressDelay = std::chrono::milliseconds(0);
    limits.eventInterval = std::chrono::milliseconds(0);
    return limits;
}

// Presses the shown indicator's button once `ready` holds for it, and keeps
// what the indicator showed then.
class IndicatorClicker {
public:
    explicit IndicatorClicker(std::function<bool(const QProgressDialog&)> ready) : ready_(std::move(ready)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(0);
    }

    bool clicked = false;
    QString label;
    QString button;
    bool leavesTheKeyboard = false;

private:
    void poll() {
        const QProgressDialog* dialog = test::shownProgressIndicator();
        if (dialog == nullptr || !ready_(*dialog)) return;
        auto* pushButton = dialog->findChild<QPushButton*>();
        label = dialog->labelText();
        button = pushButton->text();
        leavesTheKeyboard = dialog->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
        timer_.stop();
        clicked = true;
        pushButton->click();
    }

    std::function<bool(const QProgressDialog&)> ready_;
    QTimer timer_;
};

class DrawRunTest : public ::testing::Test {
protected:
    void run(const Typed& typed, const DrawRunLimits& limits) {
        TypedInputs inputs(typed);
        runDraw(surface, inputs, box, &owner, limits);
    }

    QWidget owner;
    DrawSurface surface = makeSurface();
    RecordingArtBox box;
};

struct SmallRun {
    Typed typed;
    bool eager;
};

void PrintTo(const SmallRun& run, std::ostream* os) {
    *os << run.typed.rows << " rows x " << run.typed.columns
        << (run.eager ? " columns, indicator at once" : " columns");
}

class DrawRunSmallTest : public DrawRunTest, public ::testing::WithParamInterface<SmallRun> {};

TEST_P(DrawRunSmallTest, TheBoxGetsTheComposersArtInOneAppend) {
    const SmallRun& param = GetParam();
    run(param.typed, param.eager ? eagerLimits() : DrawRunLimits{});
    EXPECT_EQ(box.calls, expectedCalls(composedArt(param.typed)));
}

INSTANTIATE_TEST_SUITE_P(Runs, DrawRunSmallTest,
                         ::testing::Values(SmallRun{{"Ab", "30", "50"}, false},
                                           SmallRun{{"Ab\r\nCd", "20", "40", "#", "."}, false},
                                           SmallRun{{"Ab", "0", "50"}, false}, SmallRun{{"Ab", "3", "0"}, false},
                                           SmallRun{{"Ab", "30", "50"}, true}, SmallRun{{"Ab", "-1", "50"}, true}));

TEST_F(DrawRunTest, ARepaintWhileTheIndicatorIsShownDoesNotChangeTheArt) {
    const Typed typed{"Ab", "30", "50"};
    QTimer::singleShot(0, [this] { surface.fillBackground({0, 0, surface.width(), surface.height()}); });
    run(typed, eagerLimits());
    EXPECT_EQ(box.calls, expectedCalls(composedArt(typed)));
    EXPECT_EQ(surface.readPixel(3, 1), kBackground);  // the refill happened during the run
}

// The rows a run of `typed` makes, each on its own.
std::vector<Text> rowsOf(const Typed& typed) {
    const Text art = composedArt(typed);
    std::vector<Text> rows;
    for (std::size_t start = 0, end; (end = art.find("\r\n", start)) != Text::npos; start = end + 2)
        rows.push_back(art.substr(start, end + 2 - start));
    return rows;
}

struct SlicedRun {
    std::int32_t sliceRows;
    std::uint64_t sliceBytes;
    std::vector<int> rowsPerAppend;  // of a run of 10 rows of 102 bytes
};

void PrintTo(const SlicedRun& run, std::ostream* os) {
    *os << "slices of " << run.sliceRows << " rows or " << run.sliceBytes << " bytes";
}

class DrawRunSliceTest : public DrawRunTest, public ::testing::WithParamInterface<SlicedRun> {};

// The box fills as the run goes on, a slice of whole rows at a time.
TEST_P(DrawRunSliceTest, TheBoxGetsTheArtInSlicesOfWholeRows) {
    const Typed typed{"Ab", "10", "50"};
    DrawRunLimits limits;
    limits.sliceRows = GetParam().sliceRows;
    limits.sliceBytes = GetParam().sliceBytes;
    run(typed, limits);

    const std::vector<Text> rows = rowsOf(typed);
    ASSERT_EQ(rows.size(), 10u);
    std::vector<BoxCall> expected{{"set", ""}};
    auto row = rows.begin();
    for (const int count : GetParam().rowsPerAppend) {
        Text slice;
        for (int i = 0; i < count; ++i) slice += *row++;
        expected.emplace_back("append", slice);
    }
    EXPECT_EQ(box.calls, expected);
}

INSTANTIATE_TEST_SUITE_P(Slices, DrawRunSliceTest,
                         ::testing::Values(SlicedRun{3, 1 << 20, {3, 3, 3, 1}}, SlicedRun{5, 1 << 20, {5, 5}},
                                           SlicedRun{4096, 250, {3, 3, 3, 1}}, SlicedRun{4096, 102, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
                                           SlicedRun{11, 2000, {10}}));

struct StoppedRun {
    Text rows;
    Text columns;
    int rowsBeforeStop;  // cancel: once the indicator shows this many; memory: rows that fit
    std::uint64_t boxBytes = 0;
    bool indicatorShownFirst = false;
};

void PrintTo(const StoppedRun& run, std::ostream* os) {
    *os << run.rows << " rows x " << run.columns << " columns, " << run.rowsBeforeStop << " rows, limit "
        << run.boxBytes;
}

// The art of a run of `typed` that stopped after `rows` whole rows.
Text wholeRowsArt(Typed typed, std::int64_t rows) {
    typed.rows = std::to_string(rows);
    return composedArt(typed);
}

// The art the box holds after `calls`: emptied first, then only appends.
Text boxArt(const std::vector<BoxCall>& calls) {
    EXPECT_FALSE(calls.empty());
    Text art;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].first, i == 0 ? "set" : "append") << "call " << i;
        art += calls[i].second;
    }
    return art;
}

std::int64_t lineCount(const Text& art) {
    std::int64_t lines = 0;
    for (std::size_t at = art.find("\r\n"); at != Text::npos; at = art.find("\r\n", at + 2)) ++lines;
    return lines;
}

class DrawRunCancelTest : public DrawRunTest, public ::testing::WithParamInterface<StoppedRun> {};

// Cancel keeps the whole rows finished, and it is felt at once: the box has
// been filling all along, so at most one slice is left to hand over.
TEST_P(DrawRunCancelTest, CancelKeepsTheWholeRowsFinished) {
    const StoppedRun& param = GetParam();
    const Typed typed{"Ab", param.rows, param.columns};
    DrawRunLimits limits = eagerLimits();
    limits.sliceRows = 100;
    std::size_t callsAtCancel = 0;
    std::int64_t rowsInBoxAtCancel = 0;
    std::int64_t rowsFinishedAtCancel = 0;
    // Cancels at the poll after the one that shows the rows finished: within the next row when rows are long.
    IndicatorClicker cancel([&, rows = param.rowsBeforeStop, armed = false](const QProgressDialog& dialog) mutable {
        if (!armed) {
            armed = std::max(dialog.value(), 0) >= rows;
            return false;
        }
        callsAtCancel = box.calls.size();
        rowsInBoxAtCancel = lineCount(boxArt(box.calls));
        rowsFinishedAtCancel = std::max(dialog.value(), 0);
        return true;
    });

    run(typed, limits);
    ASSERT_TRUE(cancel.clicked);
    EXPECT_EQ(cancel.button, QStringLiteral("取消"));
    EXPECT_TRUE(cancel.label.contains(QStringLiteral("正在绘画"))) << cancel.label.toStdString();
    // The keys stay with the window, which holds them until the run ends.
    EXPECT_TRUE(cancel.leavesTheKeyboard);
    EXPECT_GT(rowsInBoxAtCancel + limits.sliceRows, rowsFinishedAtCancel);
    EXPECT_LE(box.calls.size(), callsAtCancel + 1);

    const Text art = boxArt(box.calls);
    const std::int64_t rowsKept = lineCount(art);
    EXPECT_GE(rowsKept, param.rowsBeforeStop);
    EXPECT_EQ(art, wholeRowsArt(typed, rowsKept));
}

INSTANTIATE_TEST_SUITE_P(LongRuns, DrawRunCancelTest,
                         ::testing::Values(StoppedRun{"2147483647", "50", 3}, StoppedRun{"2147483647", "50", 1000},
                                           StoppedRun{"2147483647", "10000", 2},
                                           StoppedRun{"2147483647", "2147483647", 0}));

// Closes the limit's message once it shows, and keeps what it said and
// whether the progress indicator was still up with it.
class MessageCloser {
public:
    MessageCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(0);
    }

    bool clicked = false;
    QString text;
    QString button;
    bool indicatorShown = false;

private:
    void poll() {
        QMessageBox* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (message == nullptr || !message->isVisible()) return;
        text = message->text();
        button = message->buttons().value(0)->text();
        indicatorShown = test::shownProgressIndicator() != nullptr;
        timer_.stop();
        clicked = true;
        message->buttons().value(0)->click();
    }

    QTimer timer_;
};

class DrawRunMemoryTest : public DrawRunTest, public ::testing::WithParamInterface<StoppedRun> {};

TEST_P(DrawRunMemoryTest, TheMemoryGuardStopsWithAMessageAndKeepsWholeRows) {
    const StoppedRun& param = GetParam();
    const Typed typed{"Ab", param.rows, param.columns};
    DrawRunLimits limits = param.indicatorShownFirst ? eagerLimits() : DrawRunLimits{};
    limits.boxBytes = param.boxBytes;
    MessageCloser close;

    run(typed, limits);
    ASSERT_TRUE(close.clicked);
    EXPECT_EQ(close.button, QStringLiteral("确定"));
    EXPECT_FALSE(close.indicatorShown);
    EXPECT_TRUE(close.text.contains(QStringLiteral(" %1 行").arg(param.rowsBeforeStop))) << close.text.toStdString();
    EXPECT_TRUE(close.text.contains(QStringLiteral("本程序的上限（本机内存的 1/64）"))) << close.text.toStdString();
    EXPECT_EQ(box.calls, expectedCalls(wholeRowsArt(typed, param.rowsBeforeStop)));
}

// A row of 50 cells of "**" or two spaces is 102 bytes with its line break,
// and the box's line beside them.
constexpr std::uint64_t kRowCost = 102 + kBoxBytesPerLine;

INSTANTIATE_TEST_SUITE_P(Limits, DrawRunMemoryTest,
                         ::testing::Values(StoppedRun{"100", "50", 9, 10 * kRowCost - 1},
                                           StoppedRun{"100", "50", 3, 3 * kRowCost},
                                           StoppedRun{"100", "50", 0, kRowCost - 1},
                                           StoppedRun{"100", "50", 9, 10 * kRowCost - 1, true},
                                           StoppedRun{"2147483647", "2147483647", 0, 1 << 20, true}));


// Bytes the allocator has handed out and not yet had back, mapped blocks included.
std::uint64_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A grid of one column costs the output box far more per row than the art's
// three bytes: a run stopped at the limit leaves the box within it.
TEST(DrawRunBoxMemory, ARunStoppedAtTheLimitLeavesTheBoxWithinIt) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator keeps its own accounts";
#endif
    const auto window = test::showWindow();
    ASSERT_TRUE(window);
    EditBox& outputBox = *window->controls().outputBox;
    DrawSurface surface = makeSurface();
    const Typed typed{"Ab", "100000000", "1", "#", "."};
    EditBoxArt art(&outputBox);
    const auto runToLimit = [&](std::uint64_t boxBytes) {
        TypedInputs inputs(typed);
        DrawRunLimits limits;
        limits.boxBytes = boxBytes;
        MessageCloser close;
        runDraw(surface, inputs, art, window.get(), limits);
        QCoreApplication::processEvents();
        EXPECT_TRUE(close.clicked);
    };
    // A first run fills what stays filled: the message's and the box's caches.
    runToLimit(1 << 20);
    outputBox.set({});
    const std::uint64_t before = heapInUse();
    constexpr std::uint64_t kLimit = 32 << 20;
    runToLimit(kLimit);
    const std::uint64_t grown = heapInUse() - before;
    EXPECT_LE(grown, kLimit) << "bytes for " << lineCount(outputBox.read()) << " rows";
}

}  // namespace
}  // namespace punctavo
