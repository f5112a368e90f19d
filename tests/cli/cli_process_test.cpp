// The real punctavo-cli program: exit status and streams as a shell sees them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    int status;
    std::string out;
};

Outcome shell(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

const std::string cli = PUNCTAVO_CLI;

TEST(CliProcess, UsageErrorExitsWithTwo) {
    const Outcome o = shell(cli + " --rows abc 2>&1");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "punctavo-cli: option --rows needs a number, got 'abc'\n");
}

TEST(CliProcess, ReadsStandardInput) {
    const Outcome piped = shell("printf 'Ab\\n' | " + cli + " -r 20 -c 30");
    const Outcome argument = shell(cli + " -r 20 -c 30 Ab");
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out, argument.out);
}

TEST(CliProcess, ClosedPipeEndsAHugeRunEarly) {
    // Two billion rows would run for hours; head closes the pipe after one line.
    const Outcome o = shell(cli + " -r 2147483647 -c 10 x | head -n 1");
    EXPECT_EQ(o.out, std::string(20, ' ') + "\n");
}

TEST(CliProcess, BadOptionIsReportedWhileStandardInputIsStillOpen) {
    // The FIFO has a writer that never writes: reading it would block until
    // `timeout` ends the program with 124.
    const Outcome o = shell(
        "dir=$(mktemp -d) && mkfifo \"$dir/in\" && exec 3<>\"$dir/in\" && "
        "timeout 60 " + cli + " --font NoSuchFace <\"$dir/in\" 2>&1; status=$?; rm -r \"$dir\"; exit $status");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "punctavo-cli: unknown font face 'NoSuchFace' (see --list-fonts)\n");
}

class CliFullDisk : public ::testing::TestWithParam<std::string> {};

TEST_P(CliFullDisk, FailsWithOneLineAndStatusOne) {
    const Outcome o = shell(cli + " " + GetParam() + " 2>&1 >/dev/full");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "punctavo-cli: could not write to standard output\n");
}

INSTANTIATE_TEST_SUITE_P(Commands, CliFullDisk, ::testing::Values("--help", "--version", "--list-fonts", "Ab"));

}  // namespace
