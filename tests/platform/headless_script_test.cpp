/*
 * Checks the parser that turns a headless script into a list of steps. ParseScript takes the whole
 * text, one step to a line, and fills the vector; on a bad line it returns false and leaves a
 * message with the line's number and the reason. One test reads a script with many kinds of step
 * and inspects the fields, the other feeds in one bad line at a time.
 */
#include "backend/headless/script.h"
#include "w32/user.h"

#include <gtest/gtest.h>

using namespace w32;
using namespace w32::plat;
using Kind = ScriptStep::Kind;

namespace {

TEST(HeadlessScript, ParsesEveryStep) {
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(ParseScript("# start-up\n"
                            "\n"
                            "wait-control 111 ticks=50\n"
                            "wait-text \"Load Game\"\n"
                            "click-control 2\n"
                            "click 799 599\n"
                            "rclick 10 20\n"
                            "move 0 0\n"
                            "key F4 alt\n"
                            "key ESCAPE\n"
                            "char x\n"
                            "type Hero One\n"
                            "ticks 12\n"
                            "shot menu\n"
                            "expect-text 3000 Your game has been saved.\n"
                            "expect-visible 1\n"
                            "expect-hidden 2100\n"
                            "dump\n"
                            "end\n",
                            steps, error))
        << error;
    ASSERT_EQ(steps.size(), 17u);
    EXPECT_EQ(steps[0].kind, Kind::WaitControl);
    EXPECT_EQ(steps[0].id, 111);
    EXPECT_EQ(steps[0].ticks, 50);
    EXPECT_EQ(steps[0].line, 3);
    // The quotes are not part of the text, and a wait without ticks= gets the default limit.
    EXPECT_EQ(steps[1].text, "Load Game");
    EXPECT_EQ(steps[1].ticks, kDefaultWaitTicks);
    // The last pixel of the 800x600 screen; x 800 is refused in the test below.
    EXPECT_EQ(steps[3].x, 799);
    EXPECT_EQ(steps[3].y, 599);
    EXPECT_EQ(steps[4].kind, Kind::RightClick);
    EXPECT_EQ(steps[6].vk, unsigned(VK_F4));
    EXPECT_TRUE(steps[6].alt);
    EXPECT_FALSE(steps[7].alt);
    // The rest of the line is taken whole, spaces included and without quotes.
    EXPECT_EQ(steps[9].text, "Hero One");
    EXPECT_EQ(steps[10].ticks, 12);
    EXPECT_EQ(steps[12].id, 3000);
    EXPECT_EQ(steps[12].text, "Your game has been saved.");
    EXPECT_EQ(steps[16].kind, Kind::End);
}

TEST(HeadlessScript, RejectsBadLinesNamingThem) {
    struct Case {
        const char* line;
        const char* why;
    } cases[] = {
        {"jump 3", "unknown step 'jump'"},
        {"wait-control", "needs a control id"},
        {"wait-control 5 ticks=x", "bad ticks=N"},
        {"click 800 10", "outside the 800x600 screen"},
        {"click 10", "needs X Y"},
        {"key F5", "unknown key name"},
        {"key ESCAPE ctrl", "only 'alt' may follow"},
        {"char ab", "needs one character"},
        {"ticks -1", "needs a count"},
        {"shot ../x", "needs a plain file name"},
        {"end now", "takes nothing"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptStep> steps;
        std::string error;
        EXPECT_FALSE(ParseScript(std::string("dump\n") + c.line + "\n", steps, error)) << c.line;
        EXPECT_NE(error.find("line 2: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

} // namespace
