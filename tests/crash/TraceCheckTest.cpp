/*
 * Feeds short hand-written traces to UnflushedConfirmations and compares the findings word for
 * word and in order. kSaved ends without a confirmation, so it can serve both the test that adds
 * one and the test that must stay silent. The numbers matter: a flush has the number of the last
 * operation read before its "flushed" line, and it counts only when that is higher than the number
 * of the path's last change.
 */
#include "tests/crash/TraceCheck.h"

#include <gmock/gmock.h>

namespace zarnok::crash {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A slot that the library wrote in place, then flushed with its folder.
constexpr std::string_view kSaved = "1 create /d/Save/0.sav\n"
                                    "2 write /d/Save/0.sav\n"
                                    "3 flush /d/Save/0.sav\n"
                                    "flushed /d/Save/0.sav\n"
                                    "4 flush /d/Save\n"
                                    "flushed /d/Save\n";

TEST(TraceCheck, AConfirmationNeedsTheFileAndItsFolderFlushedAfterTheirLastChange)
{
    // The file last changed at 2 and was flushed at 3, its folder at 4, so both flushes are newer
    // than the change.
    EXPECT_THAT(UnflushedConfirmations(std::string(kSaved) + "confirmed /d/Save/0.sav\n"), IsEmpty());
    // A path with no recorded change counts as changed at 0, yet it still needs flushes on record.
    // Both findings come, the file's before the folder's.
    EXPECT_THAT(UnflushedConfirmations("confirmed /d/prefs.json\n"),
                ElementsAre("/d/prefs.json was confirmed before it was flushed",
                            "/d/prefs.json was confirmed before its folder was flushed"));

    // Each trace breaks one of the two conditions, so exactly one finding is expected. In the
    // second, the file's flush at 2 is older than its write at 4, while the folder's flush at 5 is
    // newer.
    const struct {
        std::string_view trace, finding;
    } missing[] = {
        {"1 create /d/Save/0.sav\n2 write /d/Save/0.sav\n3 flush /d/Save/0.sav\nflushed /d/Save/0.sav\n",
         "/d/Save/0.sav was confirmed before its folder was flushed"},
        {"1 create /d/Save/0.sav\n2 flush /d/Save/0.sav\nflushed /d/Save/0.sav\n3 flush /d/Save/\nflushed /d/Save/\n"
         "4 write /d/Save/0.sav\n5 flush /d/Save\nflushed /d/Save\n",
         "/d/Save/0.sav was confirmed before it was flushed"},
        // A rename after both flushes is another change.
        {"1 create /d/Save/0.sav.part\n2 flush /d/Save/0.sav.part\nflushed /d/Save/0.sav.part\n3 flush /d/Save/0.sav\n"
         "flushed /d/Save/0.sav\n4 flush /d/Save\nflushed /d/Save\n5 rename /d/Save/0.sav\n6 flush /d/Save/0.sav\n"
         "flushed /d/Save/0.sav\n",
         "/d/Save/0.sav was confirmed before its folder was flushed"},
        // The operation that a kill came before was never done.
        {"1 create /d/Save/0.sav\n2 flush /d/Save/0.sav\nflushed /d/Save/0.sav\nkilled before 3 flush /d/Save\n",
         "/d/Save/0.sav was confirmed before its folder was flushed"},
        // Nor is a flush whose fsync failed, whether the disk or a test failed it.
        {"1 create /d/Save/0.sav\n2 flush /d/Save/0.sav\n3 flush /d/Save\nflushed /d/Save\n",
         "/d/Save/0.sav was confirmed before it was flushed"},
        {"1 create /d/Save/0.sav\n2 flush /d/Save/0.sav\nflushed /d/Save/0.sav\nfailed 3 flush /d/Save\n",
         "/d/Save/0.sav was confirmed before its folder was flushed"},
    };
    // The cases share one expectation, so the trace is printed to tell which of them failed.
    for (const auto& trace : missing)
        EXPECT_THAT(UnflushedConfirmations(std::string(trace.trace) + "confirmed /d/Save/0.sav\n"),
                    ElementsAre(trace.finding))
            << trace.trace;
}

TEST(TraceCheck, OnlyAConfirmationIsChecked)
{
    // The write at 5 is newer than the flush at 3, which a confirmation would have reported.
    // Without one, even an unflushed change gives no finding.
    EXPECT_THAT(UnflushedConfirmations(std::string(kSaved) + "5 write /d/Save/0.sav\n6 unlink /d/Save/1.sav\n"),
                IsEmpty());
}

} // namespace
} // namespace zarnok::crash
