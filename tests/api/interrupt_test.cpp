// The context's interrupt function: asked as each block of a banner is drawn,
// it stops the call that draws with PUNCTAVO_ERROR_STOPPED, in every call that
// lays banners out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "punctavo/punctavo.hpp"

namespace {

// Ten lines: ten blocks.
const std::string kTenLines = [] {
    // Each line ends in LF, and the ten of them give the count of 10 questions expected below.
    std::string text;
    for (int i = 0; i < 10; ++i) text += "dot matrix\n";
    return text;
}();

// Counts its questions in `asked` and says stop at the `stopAt`th (0: never).
struct Asker {
    // With 3 the answers are 0, 0, 1. With 0 no answer is 1, since the count is raised before it
    // is compared.
    int stopAt = 0;
    int asked = 0;
    // Static, as the C API takes a plain function and hands it back the user pointer.
    static int ask(void* user) {
        auto* asker = static_cast<Asker*>(user);
        // Equal, not at least: a call that went on past the stop would be told to continue, and
        // its count would pass stopAt.
        return ++asker->asked == asker->stopAt;
    }
};

// Gives calls with different results one signature; each draw frees its own result and passes on
// the status.
struct Call {
    const char* name;
    std::function<punctavo_status(punctavo_context*, const std::string&, char** error)> draw;
};

void PrintTo(const Call& call, std::ostream* os) { *os << call.name; }

class InterruptStops : public ::testing::TestWithParam<Call> {};

TEST_P(InterruptStops, TheCallAtTheBlockItSaysSo) {
    punctavo_context* context = nullptr;
    ASSERT_EQ(punctavo_context_open(&context, nullptr), PUNCTAVO_OK);
    // Stops at the third of ten blocks, in the middle of the drawing.
    Asker asker{3};
    ASSERT_EQ(punctavo_context_set_interrupt(context, &Asker::ask, &asker, nullptr), PUNCTAVO_OK);
    char* error = nullptr;
    EXPECT_EQ(GetParam().draw(context, kTenLines, &error), PUNCTAVO_ERROR_STOPPED);
    // No further question follows the one answered with stop.
    EXPECT_EQ(asker.asked, 3);
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error, "the interrupt function asked to stop");
    punctavo_string_free(error);

    // Never stopping, it is asked at each block; taken away, it is asked no more.
    Asker never;
    // The same context goes on: a stopped call must leave it fit to draw, and the new function
    // replaces the old.
    ASSERT_EQ(punctavo_context_set_interrupt(context, &Asker::ask, &never, nullptr), PUNCTAVO_OK);
    EXPECT_EQ(GetParam().draw(context, kTenLines, nullptr), PUNCTAVO_OK);
    EXPECT_EQ(never.asked, 10);
    ASSERT_EQ(punctavo_context_set_interrupt(context, nullptr, nullptr, nullptr), PUNCTAVO_OK);
    EXPECT_EQ(GetParam().draw(context, kTenLines, nullptr), PUNCTAVO_OK);
    // Still the 10 of the call before, so this one asked nothing.
    EXPECT_EQ(never.asked, 10);
    punctavo_context_close(context);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, InterruptStops,
    ::testing::Values(
        Call{"Render",
             [](punctavo_context* context, const std::string& text, char** error) {
                 // Null until the call stores a bitmap; the free runs whether the call was stopped
                 // or not.
                 punctavo_bitmap* bitmap = nullptr;
                 const punctavo_status status = punctavo_render(context, text.data(), text.size(), nullptr, &bitmap, error);
                 punctavo_bitmap_free(bitmap);
                 return status;
             }},
        Call{"DrawBanner",
             [](punctavo_context* context, const std::string& text, char** error) {
                 char* art = nullptr;
                 const punctavo_status status =
                     punctavo_draw_banner(context, text.data(), text.size(), nullptr, &art, nullptr, error);
                 punctavo_string_free(art);
                 return status;
             }},
        Call{"DrawRuns",
             [](punctavo_context* context, const std::string& text, char** error) {
                 punctavo_art_runs* runs = nullptr;
                 const punctavo_status status = punctavo_draw_runs(context, text.data(), text.size(), nullptr, &runs, error);
                 punctavo_art_runs_free(runs);
                 return status;
             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Interrupt, LeavesTheArtAsItIs) {
    punctavo::Context context;
    // Drawn before the function is set, as the art to compare with.
    const std::string alone = context.banner(kTenLines);
    Asker never;
    context.setInterrupt(&Asker::ask, &never);
    EXPECT_EQ(context.banner(kTenLines), alone);
}

TEST(Interrupt, RefusesANullContext) {
    // A null function is accepted with an open context, as above, so the refusal here is the
    // context's.
    EXPECT_EQ(punctavo_context_set_interrupt(nullptr, nullptr, nullptr, nullptr), PUNCTAVO_ERROR_NULL_ARGUMENT);
}

}  // namespace
