// The C API's render and pack of "Hello" per call, with the context opened
// once, against one whole start of punctavo-cli drawing the same banner.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <punctavo/punctavo.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr char kText[] = "Hello";

void BM_ApiRenderAndPack(benchmark::State& state) {
    punctavo_context* context = nullptr;
    if (punctavo_context_open(&context, nullptr) != PUNCTAVO_OK) return state.SkipWithError("no context");
    punctavo_options options;
    punctavo_options_init(&options);
    for (auto _ : state) {
        punctavo_bitmap* bitmap = nullptr;
        char* art = nullptr;
        if (punctavo_render(context, kText, std::strlen(kText), &options, &bitmap, nullptr) != PUNCTAVO_OK ||
            punctavo_pack(bitmap, &options, &art, nullptr, nullptr) != PUNCTAVO_OK)
            state.SkipWithError("drawing failed");
        benchmark::DoNotOptimize(art);
        // Freed inside the loop, so a run's time includes releasing the art and the bitmap.
        punctavo_string_free(art);
        punctavo_bitmap_free(bitmap);
    }
    punctavo_context_close(context);
}
BENCHMARK(BM_ApiRenderAndPack);

void BM_CliStart(benchmark::State& state) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Applied in the child only: its art is thrown away while the benchmark's own output stays
    // where it was.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char program[] = PUNCTAVO_CLI;
    // sizeof counts the closing zero, so 6 bytes are copied; argv needs a writable char*, which
    // the const kText can't give.
    char text[sizeof kText];
    std::memcpy(text, kText, sizeof kText);
    char* argv[] = {program, text, nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        // Waiting makes a run last until the program has ended; death by a signal counts as a
        // failure, as does a non-zero exit status.
        if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("punctavo-cli failed");
    }
    posix_spawn_file_actions_destroy(&actions);
}
// The drawing happens in another process, whose work this one's processor time would leave out, so
// the wall clock is used.
BENCHMARK(BM_CliStart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
