// Two contexts in two threads draw at the same time and each gets what one
// context alone gets. Built with ThreadSanitizer by scripts/sanitize.sh.
#include <gtest/gtest.h>
#include <pthread.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

#include "punctavo/punctavo.hpp"

namespace {

constexpr std::array<const char*, 4> kTexts{"Hello", "点阵 Ab", "ก ש ☃", "Wrap these words"};
constexpr int kRounds = 3;

// Every text as a panel job, a banner and a bitmap packed, in fonts that open different faces.
std::vector<std::string> drawEverything(punctavo::Context& context) {
    std::vector<std::string> art;
    for (const char* face : {"DejaVu Sans", "DejaVu Serif"}) {
        const auto options = punctavo::Options().set("font", face).set("width", 40);
        for (const char* text : kTexts) {
            art.push_back(context.panel(text, options));
            art.push_back(context.banner(text, options));
            art.push_back(punctavo::pack(context.render(text, options).get(), options));
        }
    }
    return art;
}

TEST(Threads, TwoContextsDrawAtOnceAsOneAlone) {
    punctavo::Context alone;
    const std::vector<std::string> expected = drawEverything(alone);

    std::array<std::vector<std::vector<std::string>>, 2> results;
    std::vector<std::thread> threads;
    for (auto& result : results) {
        threads.emplace_back([&result] {
            punctavo::Context context;
            for (int round = 0; round < kRounds; ++round) result.push_back(drawEverything(context));
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& result : results)
        for (const auto& round : result) EXPECT_EQ(round, expected);
}

// A thread ended inside a write is let go on ending, not caught and kept as the call's failure.
TEST(Threads, AThreadEndedInAWriteEnds) {
    punctavo::Context context;
    bool returned = false;
    std::thread thread([&] {
        context.banner("Hi", punctavo::Options(), [](std::string_view) { pthread_exit(nullptr); });
        returned = true;
    });
    thread.join();
    EXPECT_FALSE(returned);
}

}  // namespace
