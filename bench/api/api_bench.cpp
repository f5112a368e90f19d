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
#include <utility>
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

// Starts of the program (a path, else looked up on the PATH) with these
// arguments, its output thrown away; skipped when it cannot be started.
void runProgram(benchmark::State& state, std::string program, std::vector<std::string> arguments) {
    std::vector<char*> args{program.data()};
    for (auto& argument : arguments) args.push_back(argument.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawnp(&child, program.c_str(), &actions, nullptr, args.data(), environ) != 0) {
            state.SkipWithError((program + " cannot be started").c_str());
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError((program + " failed").c_str());
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

void runPunctavoCli(benchmark::State& state, std::vector<std::string> arguments) {
    runProgram(state, PUNCTAVO_CLI, std::move(arguments));
}
void BM_PunctavoCliHello(benchmark::State& state) { runPunctavoCli(state, {"Hello"}); }
BENCHMARK(BM_PunctavoCliHello)->Unit(benchmark::kMillisecond);

// A FIGlet font from start to exit, beside figlet itself drawing the same
// banner in the same run (skipped where figlet is not installed): named, the
// installed outline families are asked first; given as a path, fontconfig is
// never set up.
void BM_PunctavoCliFigletHello(benchmark::State& state) { runPunctavoCli(state, {"--font", "standard", "Hello"}); }
BENCHMARK(BM_PunctavoCliFigletHello)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_PunctavoCliFigletPathHello(benchmark::State& state) {
    runPunctavoCli(state, {"--font", PUNCTAVO_FIGLET_FONTS "/standard.flf", "Hello"});
}
BENCHMARK(BM_PunctavoCliFigletPathHello)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_FigletHello(benchmark::State& state) { runProgram(state, "figlet", {"Hello"}); }
BENCHMARK(BM_FigletHello)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor under every start of punctavo-cli: loading the shared libraries it
// is linked to, and nothing else.
void BM_LinkedLibrariesOnly(benchmark::State& state) { runProgram(state, PUNCTAVO_LINKED_LIBRARIES_ONLY, {}); }
BENCHMARK(BM_LinkedLibrariesOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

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
