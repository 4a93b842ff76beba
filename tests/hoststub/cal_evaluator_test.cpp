#include "cal_evaluator.h"

#include "recording_host.h"

#include <gtest/gtest.h>

namespace curvio::cal {
namespace {

using testing::RecordingHost;

// Runs the setup, then hands the value of expr out through a message, which shows numbers of
// every type and strings alike.
std::string Result(const std::string& setup, const std::string& expr) {
    RecordingHost host;
    RunProgram(ReadProgram("(do " + setup + " (message " + expr + "))"), host);
    EXPECT_EQ(host.calls.size(), 1u);
    return host.calls.empty() ? "" : host.calls.back().substr(8);
}

struct Case {
    const char* setup;
    const char* expr;
    const char* expected;
};

class CalValues : public ::testing::TestWithParam<Case> {};

TEST_P(CalValues, Compute) {
    const Case& c = GetParam();
    EXPECT_EQ(Result(c.setup, c.expr), c.expected) << c.setup << " " << c.expr;
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, CalValues,
    ::testing::Values(Case{"", "(+ 2 3)", "5"}, Case{"", "(- 2 3)", "-1"}, Case{"", "(- 7)", "-7"},
                      Case{"", "(* -4 6)", "-24"}, Case{"", "(/ 7 2)", "3"},
                      Case{"", "(/ -7 2)", "-3"}, Case{"", "(% -7 2)", "-1"},
                      Case{"", "(* 65536 65536)", "0"}, Case{"", "(+ 2147483647 1)", "-2147483648"},
                      Case{"", "(/ -2147483648 -1)", "-2147483648"},
                      Case{"", "(+ 4294967295 1)", "0"}, Case{"", "(- 0 4294967295)", "1"},
                      Case{"(dword d 4294967295)", "(/ d 2)", "2147483647"},
                      Case{"(dword d 0)", "(- d 1)", "4294967295"},
                      Case{"", "(+ TIMEBASE 0)", "480"}));

INSTANTIATE_TEST_SUITE_P(
    Comparisons, CalValues,
    ::testing::Values(Case{"", "(< 1 2)", "1"}, Case{"", "(> 1 2)", "0"}, Case{"", "(<= 2 2)", "1"},
                      Case{"", "(>= 1 2)", "0"}, Case{"", "(== -1 -1)", "1"},
                      Case{"", "(!= -1 -1)", "0"}, Case{"(dword d 4294967295)", "(> d 0)", "1"},
                      Case{"(string s \"ab\")", "(== s \"ab\")", "1"}, Case{"", "(&& 1 0)", "0"},
                      Case{"", "(|| 0 5)", "1"}, Case{"", "(! 0)", "1"}, Case{"", "(! 3)", "0"},
                      // The right side of && and || is not evaluated when the left decides.
                      Case{"", "(&& 0 (/ 1 0))", "0"}, Case{"", "(|| 1 (/ 1 0))", "1"}));

// Each declared type wraps its stored values.
INSTANTIATE_TEST_SUITE_P(TypeWrap, CalValues,
                         ::testing::Values(Case{"(int i 32767) (++ i)", "i", "-32768"},
                                           Case{"(int i -32768) (-- i)", "i", "32767"},
                                           Case{"(int i 70000)", "i", "4464"},
                                           Case{"(word w 0) (-- w)", "w", "65535"},
                                           Case{"(word w 65535) (+= w 2)", "w", "1"},
                                           Case{"(long l 2147483647) (++ l)", "l", "-2147483648"},
                                           Case{"(long l 4294967295)", "l", "-1"},
                                           Case{"(dword d -1)", "d", "4294967295"},
                                           Case{"(dword d 4294967295) (++ d)", "d", "0"},
                                           Case{"(int i 300) (*= i 300)", "i", "24464"},
                                           Case{"(long l 17) (/= l 5) (%= l 2)", "l", "1"},
                                           Case{"(long l 5) (-= l 8)", "l", "-3"},
                                           Case{"(int i 5) (int i 9)", "i", "9"}));

INSTANTIATE_TEST_SUITE_P(
    Control, CalValues,
    ::testing::Values(Case{"(long n 0) (long s 0) (while (< n 5) (do (++ n) (+= s n)))", "s", "15"},
                      Case{"(long n 0) (if (> 2 1) (= n 7))", "n", "7"},
                      Case{"(long n 3) (if (> 1 2) (= n 7))", "n", "3"},
                      Case{"(long n 0) (= n (switch 2 1 10 2 20 3 30))", "n", "20"},
                      Case{"(long n 9) (= n (switch 4 1 10 2 20))", "n", "0"},
                      Case{"(long n 0) (= n (do 1 2 3))", "n", "3"},
                      Case{"(string s \"a\") (= s \"b\")", "s", "b"},
                      Case{"", "\"x=\" 5 \" y\"", "x=5 y"}));

TEST(CalEvaluator, InsertsEachKindIntoTheHost) {
    RecordingHost host;
    RunProgram(ReadProgram("(do (insert 0 15 WHEEL -8192) (insert 4294967295 0 WHEEL 8191)"
                           " (insert 30 1 CHANAFT 127) (insert 60 2 CONTROL 7 100) )"),
               host);
    ASSERT_EQ(host.events.size(), 4u);
    EXPECT_EQ(host.events[0].kind, EventKind::Wheel);
    EXPECT_EQ(host.events[0].channel, 15);
    EXPECT_EQ(host.events[0].data1, -8192);
    EXPECT_EQ(host.events[1].tick, 4294967295u);
    EXPECT_EQ(host.events[1].data1, 8191);
    EXPECT_EQ(host.events[2].kind, EventKind::ChanAft);
    EXPECT_EQ(host.events[2].data1, 127);
    EXPECT_EQ(host.events[3].kind, EventKind::Control);
    EXPECT_EQ(host.events[3].tick, 60u);
    EXPECT_EQ(host.events[3].data1, 7);
    EXPECT_EQ(host.events[3].data2, 100);
}

TEST(CalEvaluator, HostOperationsReceiveTheirArguments) {
    RecordingHost host;
    RunProgram(ReadProgram("(do (TrackSelect 1 3) (TrackSelect 0 4) (EditPaste 0)"
                           " (FileMerge \"C:\\tmp\\crvmerge.mid\") (dllcall \"crvcal.dll\" "
                           "\"GetLong\" -7) )"),
               host);
    const std::vector<std::string> expected = {"select 3", "deselect 4", "paste 0",
                                               "merge C:\\tmp\\crvmerge.mid",
                                               "dll crvcal.dll GetLong -7"};
    EXPECT_EQ(host.calls, expected);
}

// The loop a list-box program runs: read numbers through the helper library until the end
// value comes back.
TEST(CalEvaluator, ReadsQueuedNumbersUntilTheEndValue) {
    RecordingHost host;
    host.queue = {0, -8192, 30, 8191, 60, 0};
    RunProgram(ReadProgram(R"((do
        (long h (dllcall "crvcal.dll" "GetCalListWnd"))
        (long t (dllcall "crvcal.dll" "GetLong" h))
        (long v 0)
        (while (!= t 2147483647) (do
            (= v (dllcall "crvcal.dll" "GetLong" h))
            (insert t 3 WHEEL v)
            (= t (dllcall "crvcal.dll" "GetLong" h))))
        ))"),
               host);
    ASSERT_EQ(host.events.size(), 3u);
    ASSERT_EQ(host.calls.size(), 8u); // the handle, six numbers, the end value
    EXPECT_EQ(host.calls[7], "dll crvcal.dll GetLong 4242");
    EXPECT_EQ(host.events[1].tick, 30u);
    EXPECT_EQ(host.events[1].data1, 8191);
    EXPECT_EQ(host.events[2].data1, 0);
}

TEST(CalEvaluator, EvaluatesOperandsLeftToRight) {
    RecordingHost host;
    host.queue = {10, 3, 50, 8};
    RunProgram(ReadProgram("(do (message (- (dllcall \"q.dll\" \"GetLong\") (dllcall \"q.dll\" "
                           "\"GetLong\"))) (message (< (dllcall \"q.dll\" \"GetLong\") "
                           "(dllcall \"q.dll\" \"GetLong\"))))"),
               host);
    ASSERT_EQ(host.calls.size(), 6u);
    EXPECT_EQ(host.calls[2], "message 7");
    EXPECT_EQ(host.calls[5], "message 0");
}

TEST(CalEvaluator, ExitEndsTheProgramWithoutError) {
    RecordingHost host;
    RunProgram(ReadProgram("(do (insert 0 0 CHANAFT 1) (exit) (insert 1 0 CHANAFT 2))"), host);
    EXPECT_EQ(host.events.size(), 1u);
}

TEST(CalEvaluator, RunsPrologAndEpilogButNoBodyWithoutASelection) {
    RecordingHost host;
    RunProgram(ReadProgram("(message \"p\") (message \"b\") (message \"e\")"), host);
    const std::vector<std::string> expected = {"message p", "message e"};
    EXPECT_EQ(host.calls, expected);
}

struct Failure {
    const char* source;
    int line;
    int column;
    const char* reason;
    size_t eventsBefore; // what ran before the failure stays
};

class CalRunFails : public ::testing::TestWithParam<Failure> {};

TEST_P(CalRunFails, AtTheFailingFormAndRunsNothingAfterIt) {
    const Failure& c = GetParam();
    RecordingHost host;
    const std::string source = std::string(c.source) + "\n(insert 999 0 CHANAFT 9)";
    try {
        RunProgram(ReadProgram("(do (insert 1 0 CHANAFT 1)\n" + source + ")"), host);
        FAIL() << "ran " << c.source;
    } catch (const CalError& e) {
        EXPECT_EQ(e.Position().line, c.line + 1) << e.what();
        EXPECT_EQ(e.Position().column, c.column) << e.what();
        EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
        EXPECT_FALSE(e.Form().empty());
    }
    EXPECT_EQ(host.events.size(), c.eventsBefore);
    for (const Event& e : host.events)
        EXPECT_NE(e.tick, 999u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalRunFails,
    ::testing::Values(Failure{"(frobnicate 1)", 1, 1, "unknown function frobnicate", 1},
                      Failure{"(include \"need20.cal\")", 1, 1, "unknown function include", 1},
                      Failure{"(+ 1 x)", 1, 6, "unknown variable x", 1},
                      Failure{"(+ 1 2 3)", 1, 1, "+ takes 2 arguments, not 3", 1},
                      Failure{"(- 1 2 3)", 1, 1, "- takes 1..2 arguments, not 3", 1},
                      Failure{"(if 1 (+ 1 1) (+ 2 2))", 1, 1, "if takes 2 arguments", 1},
                      Failure{"(/ 5 0)", 1, 1, "division by zero", 1},
                      Failure{"(long l 1) (%= l 0)", 1, 12, "division by zero", 1},
                      Failure{"(insert 0 16 WHEEL 0)", 1, 1, "channel 16 out of range 0..15", 1},
                      Failure{"(insert -1 0 WHEEL 0)", 1, 1, "time -1 out of range", 1},
                      Failure{"(insert 0 0 WHEEL 8192)", 1, 1, "wheel value 8192 out of range", 1},
                      Failure{"(insert 0 0 CONTROL 128 0)", 1, 1, "controller number 128", 1},
                      Failure{"(insert 0 0 CONTROL 7 -1)", 1, 1, "controller value -1", 1},
                      Failure{"(insert 0 0 CHANAFT 128)", 1, 1, "pressure 128", 1},
                      Failure{"(insert 0 0 CONTROL 7)", 1, 1, "insert takes 5 arguments", 1},
                      Failure{"(insert 0 0 NOTE 60 100 10)", 1, 1, "NOTE is not supported", 1},
                      Failure{"(insert 0 0 SYSX 1)", 1, 1, "unknown event kind SYSX", 1},
                      Failure{"(TrackSelect 1 256)", 1, 1, "track 256 out of range 0..255", 1},
                      Failure{"(FileMerge 5)", 1, 12, "expected a string", 1},
                      Failure{"(FileMerge \"missing.mid\")", 1, 1, "cannot open missing.mid", 1},
                      Failure{"(long l 0) (string l \"\")", 1, 12, "already declared as long", 1},
                      Failure{"(string s \"a\") (= s 5)", 1, 16, "s is a string variable", 1},
                      Failure{"(+ \"a\" 1)", 1, 1, "needs numbers", 1},
                      Failure{"(= 5 1)", 1, 1, "expected a variable name", 1},
                      Failure{"(insert 2 0 CHANAFT 2) (5 1)", 1, 24, "must start with a function",
                              2},
                      Failure{"(while 1 (insert 0 0 CHANAFT 200))", 1, 10, "pressure 200", 1}));

} // namespace
} // namespace curvio::cal
