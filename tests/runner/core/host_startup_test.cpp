/*
 * Runs runHost on a scripted HostPlatform that touches no real window or console. The script logs
 * calls as text steps, answers from fields set beforehand and keeps what the window was created
 * with. The tests then compare the order of the steps, the exit code and those kept values, so a
 * change to the start-up order shows up here first.
 */
#include "host_startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velto::host;

// Records each call the start-up makes, with answers set per case.
class ScriptedPlatform : public HostPlatform
{
public:
    // The defaults describe a start that succeeds from a parent console, so a test sets just the
    // answer it is about.
    bool consoleAttaches = true;
    bool underDebugger = false;
    bool windowCreated = true;
    std::vector<std::string> steps;
    // Copied when the window is created, so that it can be read after runHost has returned.
    EngineProject project;
    MainWindowSpec window{};

    bool attachParentConsole() override { return record("attach console", consoleAttaches); }
    bool debuggerPresent() override { return record("debugger?", underDebugger); }
    void openDebugConsole() override { steps.emplace_back("open console"); }
    void initializeMainThread() override { steps.emplace_back("initialize thread"); }
    void releaseMainThread() override { steps.emplace_back("release thread"); }
    DataFolder dataFolder() override
    {
        steps.emplace_back("data folder");
        return {.path = u"C:\\velto\\data", .separator = u'\\'};
    }
    std::vector<std::string> commandLineArgsUtf8() override
    {
        steps.emplace_back("arguments");
        // The second argument is not ASCII, which shows that its UTF-8 bytes arrive in the project
        // unchanged.
        return {"velto:open", "\xEB\xB2\xA8"};
    }
    bool createMainWindow(const EngineProject &given, const MainWindowSpec &spec) override
    {
        project = given;
        window = spec;
        return record("create window", windowCreated);
    }
    void quitWhenClosed() override { steps.emplace_back("quit when closed"); }
    void runMessageLoop() override { steps.emplace_back("message loop"); }

private:
    // Logs before it answers, so a step that fails is in the list too.
    bool record(const char *step, bool answer)
    {
        steps.emplace_back(step);
        return answer;
    }
};

struct ConsoleCase {
    const char *name;
    bool attaches;
    bool debugger;
    // Holds the console steps alone; the test adds the step that must follow them.
    std::vector<std::string> firstSteps;
};

class ConsoleStep : public testing::TestWithParam<ConsoleCase>
{
};

// Asking about the debugger makes sense only after attaching has failed. The parent_console case
// has a debugger present and still expects no question about it.
TEST_P(ConsoleStep, OpensAConsoleOnlyUnderADebuggerWithoutOne)
{
    ScriptedPlatform platform;
    platform.consoleAttaches = GetParam().attaches;
    platform.underDebugger = GetParam().debugger;
    (void)runHost(platform);
    std::vector<std::string> firstSteps = GetParam().firstSteps;
    // With the next step included, a surplus console step also fails the comparison instead of
    // going unseen behind a matching start.
    firstSteps.emplace_back("initialize thread");
    // Without this, a shorter log would make the range below run past its end.
    ASSERT_GE(platform.steps.size(), firstSteps.size());
    EXPECT_EQ(std::vector<std::string>(platform.steps.begin(), platform.steps.begin() + firstSteps.size()), firstSteps);
}

// The names become part of the test names, where GoogleTest accepts letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, ConsoleStep,
    testing::Values(ConsoleCase{"parent_console", true, true, {"attach console"}},
                    ConsoleCase{
                        "debugger_without_console", false, true, {"attach console", "debugger?", "open console"}},
                    ConsoleCase{"no_console_no_debugger", false, false, {"attach console", "debugger?"}}),
    [](const testing::TestParamInfo<ConsoleCase> &testCase) { return testCase.param.name; });

TEST(HostStartup, RunsTheLoopAndEndsWithZeroOnceTheWindowCloses)
{
    ScriptedPlatform platform;
    EXPECT_EQ(runHost(platform), kExitClosed);
    // The whole log is compared. Quitting on close has to be set up before the loop starts, and
    // the thread is released after the loop has ended.
    const std::vector<std::string> expected{"attach console", "initialize thread", "data folder",  "arguments",
                                            "create window",  "quit when closed",  "message loop", "release thread"};
    EXPECT_EQ(platform.steps, expected);
}

TEST(HostStartup, EndsWithOneAndNoLoopWhenTheWindowCannotBeCreated)
{
    ScriptedPlatform platform;
    platform.windowCreated = false;
    EXPECT_EQ(runHost(platform), kExitNoWindow);
    // As the last step, it proves that neither the quit setting nor the message loop followed.
    EXPECT_EQ(platform.steps.back(), "create window");
}

// engineProjectIn leaves the arguments empty, so it is runHost that has to fill them in from the
// command line.
TEST(HostStartup, GivesTheWindowTheProjectWithTheArgumentsAndTheFixedSpec)
{
    ScriptedPlatform platform;
    (void)runHost(platform);
    EXPECT_EQ(platform.project.appLibraryPath, u"C:\\velto\\data\\app.so");
    EXPECT_EQ(platform.project.assetsPath, u"C:\\velto\\data\\assets");
    EXPECT_EQ(platform.project.entrypointArguments, (std::vector<std::string>{"velto:open", "\xEB\xB2\xA8"}));
    // The spec arrives exactly as kMainWindow states it; runHost does no scaling for the screen's
    // DPI.
    EXPECT_EQ(platform.window.title, kMainWindow.title);
    EXPECT_EQ(platform.window.origin, kMainWindow.origin);
    EXPECT_EQ(platform.window.size, kMainWindow.size);
}

} // namespace
