// The C API per call against the costs it saves: a banner of "Hello" drawn and
// packed by an open context, beside opening a context (what the first call
// pays) and one start of punctavo-cli drawing the same banner.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "punctavo/punctavo.h"

extern char** environ;

namespace {

punctavo_context* openContext() {
    punctavo_context* context = nullptr;
    if (punctavo_context_open(&context, nullptr) != PUNCTAVO_OK) std::abort();
    return context;
}

// Options with every value unset: punctavo-cli's defaults.
punctavo_options* openOptions() {
    punctavo_options* options = nullptr;
    if (punctavo_options_new(&options, nullptr) != PUNCTAVO_OK) std::abort();
    return options;
}

void BM_OpenContextAndDrawHello(benchmark::State& state) {
    punctavo_options* options = openOptions();
    for (auto _ : state) {
        punctavo_context* context = openContext();
        char* art = nullptr;
        punctavo_draw_banner(context, "Hello", 5, options, &art, nullptr, nullptr);
        punctavo_string_free(art);
        punctavo_context_close(context);
    }
    punctavo_options_free(options);
}
BENCHMARK(BM_OpenContextAndDrawHello)->Unit(benchmark::kMillisecond);

void BM_DrawHello(benchmark::State& state) {
    punctavo_context* context = openContext();
    punctavo_options* options = openOptions();
    for (auto _ : state) {
        char* art = nullptr;
        punctavo_draw_banner(context, "Hello", 5, options, &art, nullptr, nullptr);
        benchmark::DoNotOptimize(art);
        punctavo_string_free(art);
    }
    punctavo_options_free(options);
    punctavo_context_close(context);
}
BENCHMARK(BM_DrawHello)->Unit(benchmark::kMicrosecond);

// Starts of the program with these arguments, its output thrown away.
void runPunctavoCli(benchmark::State& state, std::vector<std::string> arguments) {
    char program[] = PUNCTAVO_CLI;
    std::vector<char*> args{program};
    for (auto& argument : arguments) args.push_back(argument.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, program, &actions, nullptr, args.data(), environ) != 0) std::abort();
        int status = 0;
        waitpid(child, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}
void BM_PunctavoCliHello(benchmark::State& state) { runPunctavoCli(state, {"Hello"}); }
BENCHMARK(BM_PunctavoCliHello)->Unit(benchmark::kMillisecond);

// The panel job from start to exit on a grid of one cell, mostly the start,
// and on 3000 x 3000: the difference is the job's own time.
void BM_PunctavoCliPanel(benchmark::State& state) {
    const std::string side = std::to_string(state.range(0));
    runPunctavoCli(state, {"--panel", "-r", side, "-c", side, "Ab"});
    state.counters["cells"] = benchmark::Counter(static_cast<double>(state.range(0) * state.range(0)),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PunctavoCliPanel)->ArgName("side")->Arg(1)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
