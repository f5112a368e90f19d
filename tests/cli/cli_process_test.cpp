// The real punctavo-cli program: exit status and streams as a shell sees them.
#include <gtest/gtest.h>

#include <unistd.h>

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

// $COLUMNS is no option: one it cannot use is a warning, and the art is still drawn.
TEST(CliProcess, ColumnsOutOfRangeIsAWarning) {
    const Outcome o = shell("COLUMNS=2000000 " + cli + " Hi 2>&1 >/dev/null");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "punctavo-cli: warning: $COLUMNS needs 0 to 1000000 columns, got '2000000'; using 80 columns\n");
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

TEST(CliProcess, ClosedPipeEndsEndlessStandardInputQuietly) {
    // Without streaming the program would read `yes` until timeout ends it. Its
    // standard error follows the one line head prints, and stays empty.
    const Outcome o = shell("err=$(mktemp); yes Hi | timeout 60 " + cli +
                            " 2>\"$err\" | head -n 1; cat \"$err\"; rm \"$err\"");
    EXPECT_EQ(o.out, shell(cli + " Hi | head -n 1").out);
}

// Reads from `fd` until `bytes` bytes came or the output ended.
std::string readSome(int fd, std::size_t bytes) {
    std::string seen;
    char buffer[4096];
    for (ssize_t n; seen.size() < bytes && (n = read(fd, buffer, sizeof buffer)) > 0;) seen.append(buffer, n);
    return seen;
}

TEST(CliProcess, EachInputLineIsABannerAsSoonAsItIsRead) {
    const std::string banner = shell(cli + " Hi").out;
    int input[2], output[2];
    ASSERT_EQ(pipe(input), 0);
    ASSERT_EQ(pipe(output), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        for (int fd : {input[0], input[1], output[0], output[1]}) close(fd);
        // Should the program wait for the end of its input, timeout ends it and the banner never comes.
        execlp("timeout", "timeout", "60", cli.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(input[0]);
    close(output[1]);
    ASSERT_EQ(write(input[1], "Hi\n", 3), 3);
    EXPECT_EQ(readSome(output[0], banner.size()), banner);  // standard input is still open
    ASSERT_EQ(write(input[1], "Hi\n", 3), 3);
    close(input[1]);
    EXPECT_EQ(readSome(output[0], std::string::npos), "\n" + banner);
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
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

TEST(CliProcess, NoFontAtAllIsAFailureNotBlankArt) {
    // fontconfig sees only an empty folder of fonts.
    const Outcome o = shell(
        "dir=$(mktemp -d) && mkdir \"$dir/fonts\" && "
        "printf '<fontconfig><dir>%s/fonts</dir><cachedir>%s</cachedir></fontconfig>' \"$dir\" \"$dir\" "
        ">\"$dir/fonts.conf\" && FONTCONFIG_FILE=\"$dir/fonts.conf\" " + cli +
        " Ab 2>&1; status=$?; rm -r \"$dir\"; exit $status");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "punctavo-cli: no font face can be opened; install one, e.g. fonts-dejavu-core\n");
}

// The banners' default face is missing: one warning, and the art is the Song face's.
TEST(CliProcess, MissingDefaultFaceIsNamedOnceAndAnotherDraws) {
    const std::string onlySong =
        "dir=$(mktemp -d) && "
        "printf '<fontconfig><dir>/usr/share/fonts/truetype/arphic</dir><cachedir>%s</cachedir></fontconfig>' "
        "\"$dir\" >\"$dir/fonts.conf\" && export FONTCONFIG_FILE=\"$dir/fonts.conf\" && ";
    const std::string cleanUp = "; status=$?; rm -r \"$dir\"; exit $status";
    const std::string twoLines = "printf 'Ab\\nAb\\n' | ";
    const Outcome withoutDefault = shell(onlySong + twoLines + cli + " 2>&1" + cleanUp);
    const Outcome song = shell(twoLines + cli + " --font 'AR PL UMing CN' 2>&1");
    EXPECT_EQ(withoutDefault.status, 0);
    EXPECT_EQ(withoutDefault.out,
              "punctavo-cli: warning: the default font face 'DejaVu Sans Bold' is not installed (Debian: "
              "fonts-dejavu-core); drawing with the best face for Chinese text\n" + song.out);
    // A face the user names needs no default: no warning.
    EXPECT_EQ(shell(onlySong + twoLines + cli + " --font 'AR PL UMing CN' 2>&1" + cleanUp).out, song.out);
}

TEST(CliProcess, FontFileIsDrawnFromTheFileItself) {
    // The file's family is not among the fonts fontconfig sees (an empty folder),
    // yet the art is that of the installed face the file holds.
    const std::string args = " --font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf --pixels full -i '#' Ab";
    const Outcome installed = shell(cli + args + " 2>&1");
    const Outcome fromFile = shell(
        "dir=$(mktemp -d) && mkdir \"$dir/fonts\" && "
        "printf '<fontconfig><dir>%s/fonts</dir><cachedir>%s</cachedir></fontconfig>' \"$dir\" \"$dir\" "
        ">\"$dir/fonts.conf\" && FONTCONFIG_FILE=\"$dir/fonts.conf\" " + cli + args +
        " 2>&1; status=$?; rm -r \"$dir\"; exit $status");
    EXPECT_EQ(installed.status, 0);
    EXPECT_EQ(fromFile.status, 0);
    EXPECT_NE(installed.out.find('#'), std::string::npos);
    EXPECT_EQ(fromFile.out, installed.out);
}

TEST(CliProcess, FifoAsFontFileIsRefusedAtOnce) {
    // Reading the FIFO would block until `timeout` ends the program with 124.
    const Outcome o = shell(
        "dir=$(mktemp -d) && mkfifo \"$dir/face.ttf\" && "
        "out=$(timeout 60 " + cli + " --font \"$dir/face.ttf\" Hi 2>&1); status=$?; "
        "echo \"$out\" | sed \"s|$dir|DIR|\"; rm -r \"$dir\"; exit $status");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "punctavo-cli: cannot read a font from 'DIR/face.ttf': it is a pipe, not a font file\n");
}

// An SVG of 300 lines is too large to hold: its rectangles wait in a temporary
// file in $TMPDIR, else /tmp.
TEST(CliProcess, SvgIsKeptInTheTemporaryFolder) {
    const std::string svg = "yes Hello | head -n 300 | ";
    const Outcome noFolder = shell(svg + "TMPDIR=/nonexistent/tmp " + cli + " --format svg 2>&1 >/dev/null");
    EXPECT_EQ(noFolder.status, 1);
    EXPECT_EQ(noFolder.out,
              "punctavo-cli: could not keep the picture in a temporary file in '/nonexistent/tmp': No such file or "
              "directory\n");
    const std::string whole = shell(svg + cli + " --format svg | tail -c 12").out;
    EXPECT_EQ(whole, "</g>\n</svg>\n");
    for (const std::string tmpdir : {"TMPDIR= ", "env -u TMPDIR "})
        EXPECT_EQ(shell(svg + tmpdir + cli + " --format svg 2>&1 | tail -c 12").out, whole) << tmpdir;
    // The folder is left as it was: rmdir removes only an empty one.
    EXPECT_EQ(shell("dir=$(mktemp -d) && " + svg + "TMPDIR=\"$dir\" " + cli +
                    " --format svg 2>&1 | tail -c 12 && rmdir \"$dir\"")
                  .out,
              whole);
}

TEST(CliProcess, LargestSizeDrawsOnOneLine) {
    const Outcome o = shell(cli + " --width=0 --size=1638 Hi 2>&1");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out.find("too large"), std::string::npos);
    EXPECT_NE(o.out.find_first_not_of(" \n"), std::string::npos);
}

class CliFolderAsInput : public ::testing::TestWithParam<std::string> {};

TEST_P(CliFolderAsInput, FailsWithOneLineAndStatusOne) {
    const Outcome o = shell(cli + " " + GetParam() + " </ 2>&1");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "punctavo-cli: could not read standard input: Is a directory\n");
}

INSTANTIATE_TEST_SUITE_P(Jobs, CliFolderAsInput, ::testing::Values("", "--panel"),
                         [](const auto& info) { return info.param.empty() ? "Banner" : "Panel"; });

class CliFullDisk : public ::testing::TestWithParam<std::string> {};

TEST_P(CliFullDisk, FailsWithOneLineAndStatusOne) {
    const Outcome o = shell(cli + " " + GetParam() + " 2>&1 >/dev/full");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "punctavo-cli: could not write to standard output: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(Commands, CliFullDisk, ::testing::Values("--help", "--version", "--list-fonts", "Ab"));

}  // namespace
