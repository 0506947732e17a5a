/*
 * Drives builder::RunBuild through the BuildTest fixture. Each test loads parameter lines, and a
 * digit table in host.digitTable where labels need one, then runs one or more builds. It checks
 * what the host was shown, the closing counts in host.buildsDone, the output records and the
 * exceptions raised. Module1 holds run-wide state (the record counter ginc, the record array
 * gStringArray and the line count total) that carries from one build to the next until
 * Module1::Initialize resets it. Several tests build twice for that reason: to see records pile
 * up, or to see a full run refuse any more.
 */
#include <gtest/gtest.h>

#include "builder/BuildAction.h"
#include "builder/BuildHarness.h"
#include "builder/UnusableNumber.h"
#include "framework/Runtime.h"
#include "state/RunRecords.h"

namespace {

using builder::LineShown;

// Only the last line built stays in host.lastLine, so the second build here overwrites what the
// first showed; its last line has a digit in the kind field.
TEST_F(BuildTest, TheHostIsShownTheLastLineBuilt) {
  HoldParameterLines({"105,a,512,30,20,none,3,0", "-17,b,512,30,20,none,2,0"});
  builder::RunBuild(host);
  // For "-17" with size 2 the shown half size is 1, matching the halfSize checked in the
  // seven-field test.
  EXPECT_EQ(host.lastLine, (LineShown{"-17", 7, 1, 7, 1}));

  HoldParameterLines({"105,a,512,30,20,none,3,0", "7,b,512,30,20,7,40,0"});
  builder::RunBuild(host);
  // A one-digit number shows the second digit of the earlier line; kind 7 shows half of 2.
  EXPECT_EQ(host.lastLine, (LineShown{"7", 7, 7, 0, 1}));
}

TEST_F(BuildTest, ClosingMessageCountsTheSymbolsWritten) {
  // Each case gives the single count the closing message is expected to report for its lines.
  const struct {
    const char* name;
    std::vector<std::string> lines;
    bool withHeading;
    // In the third case only eight of the ten lines count as symbols written, so not every kind
    // text is taken as a symbol.
    framework::Int32 count;
  } cases[] = {
      {"nothing read", {}, false, 0},
      {"only the first line", {}, true, 0},
      {"ten lines, eight kinds",
       {"1,a,512,30,20,circle,2,0", "2,a,512,30,20,square,2,0", "3,a,512,30,20,triangle,2,0", "4,a,512,30,20,plus,2,0",
        "5,a,512,30,20,cross,2,0", "6,a,512,30,20,dot,2,0", "7,a,512,30,20,ARROW,2,0", "8,a,512,30,20,urn,2,0",
        "9,a,512,30,20, circle,2,0", "10,a,512,30,20,7,2,0"},
       true,
       8},
  };
  for (const auto& c : cases) {
    // Cleared so each case sees only the count from its own build.
    host.buildsDone.clear();
    if (c.withHeading) {
      HoldParameterLines(c.lines);
    } else {
      // With no heading held, setting total to 0 makes the build read nothing; it still reports a
      // count of 0.
      Module1::total = 0;
    }
    builder::RunBuild(host);
    EXPECT_EQ(host.buildsDone, std::vector<framework::Int32>{c.count}) << c.name;
  }
}

// The second line has seven fields, so reading field index 7 throws before the third line is
// reached.
TEST_F(BuildTest, ALineOfSevenFieldsStopsTheBuildWithoutAMessage) {
  HoldParameterLines({"1,a,512,30,20,none,2,0", "2,b,512,30,20,none,4", "3,c,512,30,20,none,6,0"});
  EXPECT_THROW(builder::RunBuild(host), framework::OutOfBoundsException);
  // No closing count is given when the build throws.
  EXPECT_TRUE(host.buildsDone.empty());
  // The host still shows line one, the last line that was read whole.
  EXPECT_EQ(host.lastLine.symbolNumber, "1");
  EXPECT_EQ(host.lastLine.halfSize, 1);
}

TEST_F(BuildTest, ALineCountLeftAtFiveHundredAndOneStopsAtThatLine) {
  std::vector<std::string> lines(499, "1,a,512,30,20,none,2,0");
  HoldParameterLines(lines);
  // A total of 501 makes the build read one line past the held lines; the report test shows this
  // as index 501 outside 0 to 500.
  Module1::total = 501;
  EXPECT_THROW(builder::RunBuild(host), framework::OutOfBoundsException);
  EXPECT_EQ(host.lastLine.symbolNumber, "1");
}

TEST_F(BuildTest, HostileLinesAreBuiltWithoutHarm) {
  // The second string is built with an explicit length of 15 so its embedded NUL and the bytes
  // after it stay in the line; the third carries numbers past a double's range.
  HoldParameterLines({std::string(10 * 1024 * 1024, 'x') + ",,,,,,,", std::string("\0\xFF,\x01,\xFE,\x80,,dot,,", 15),
                      "999999999999,a,1e400,-1e300,nan,square,1e300,1e9"});
  builder::RunBuild(host);
  // The build finishes despite a ten-megabyte field and raw bytes, and reports a count of 2.
  EXPECT_EQ(host.buildsDone, std::vector<framework::Int32>{2});
  // The twelve-digit number of the last line is expected to show 99999999 as its first digit.
  EXPECT_EQ(host.lastLine.firstDigit, 99999999);
}

TEST_F(BuildTest, TwoBuildsInARowHoldEverySymbolTwice) {
  // A two-line digit table for the digit 1, so the label line numbered 1 has glyph points to draw.
  host.digitTable = {"1,0,0.25,3", "1,1,0.25,2"};
  HoldParameterLines({"11,a,512,30,20,circle,2,0", "1,b,512,30,20,URN,2,0", "-3,c,512,30,20,arrow,2,45"});
  builder::RunBuild(host);
  // Records() takes a copy of every record so far. Module1 is not reset before the second build,
  // so that build appends after the first.
  const auto first = Records();
  // More than 30 records means the comparison below covers real geometry, not an empty run.
  ASSERT_GT(first.size(), 30u);
  builder::RunBuild(host);
  auto expected = first;
  expected.insert(expected.end(), first.begin(), first.end());
  EXPECT_EQ(Records(), expected);
  // Each build reports its own count of 3: counts are per build, while the records accumulate
  // across the run.
  EXPECT_EQ(host.buildsDone, std::vector<framework::Int32>(2, 3));
}

TEST_F(BuildTest, TheFiveThousandAndFirstRecordStopsTheBuildMidSymbol) {
  // 14 circles of 361 vertices take 5096 records.
  HoldParameterLines(std::vector<std::string>(14, "1,a,512,30,20,circle,40,0"));
  // Each circle here takes 364 records (5096 / 14), so 13 circles end at record 4732 and the 14th
  // runs into record 5001, where the bound stops it.
  EXPECT_THROW(builder::RunBuild(host), framework::OutOfBoundsException);
  // ginc stays one past the last slot, and record 5000 was written whole, newline included.
  EXPECT_EQ(Module1::ginc, 5001);
  EXPECT_EQ((*Module1::gStringArray)(5000).back(), '\n');
  // A build that throws gives no closing count.
  EXPECT_TRUE(host.buildsDone.empty());
  // A later build fails at its first record, one count further on.
  EXPECT_THROW(builder::RunBuild(host), framework::OutOfBoundsException);
  // Nothing resets ginc between builds, so a full run refuses the next build at its first record
  // and the count moves on to 5002.
  EXPECT_EQ(Module1::ginc, 5002);
}

// Each case checks two things: the technical line that ExceptionReport builds from the class name
// and what(), and the readable Explanation, which is matched only on its opening.
TEST_F(BuildTest, TheReportOfAnExceptionThatStopsABuildEndsWithTheLineItStoppedAtAndItsSentenceNamesIt) {
  const std::string lineOne = "1,a,512,30,20,none,2,0";
  const struct {
    const char* name;
    std::vector<std::string> lines;
    framework::Int32 total;  // 0: the lines held
    std::vector<std::string> digitTable;
    std::string what;
    std::string sentence;  // its start
  } cases[] = {
      {"seven fields",
       {lineOne, lineOne, lineOne, "2,b,512,30,20,none,4"},
       0,
       {},
       "index 7 is outside the bounds 0 to 6 (parameter line 5)",
       "Parameter line 5 has 7 fields; a symbol needs 8 fields"},
      {"one field",
       {lineOne, "2 b 512"},
       0,
       {},
       "index 1 is outside the bounds 0 to 0 (parameter line 3)",
       "Parameter line 3 has 1 field; a symbol needs 8 fields"},
      {"a blank line",
       {lineOne, ""},
       0,
       {},
       "index 1 is outside the bounds 0 to 0 (parameter line 3)",
       "Parameter line 3 is blank; a symbol needs 8 fields"},
      {"seven fields on the last line that fits",
       [&] {
         std::vector<std::string> lines(498, lineOne);
         lines.push_back("2,b,512,30,20,none,4");
         return lines;
       }(),
       0,
       {},
       "index 7 is outside the bounds 0 to 6 (parameter line 500)",
       "Parameter line 500 has 7 fields"},
      {"a count past the lines held",
       std::vector<std::string>(499, lineOne),
       501,
       {},
       "index 501 is outside the bounds 0 to 500 (parameter line 501)",
       "Parameter line 501 was not read"},
      {"the 5001st record",
       std::vector<std::string>(14, "1,a,512,30,20,circle,40,0"),
       0,
       {},
       "index 5001 is outside the bounds 0 to 5000 (parameter line 15)",
       "A run holds at most 5000 output records, and parameter line 15 did not fit"},
      // The digit table's own line is the more precise place.
      {"a digit-table line of two fields",
       {lineOne, "12,n,512,30,20,URN,2,0"},
       0,
       {"1,0,0.25,3", "2,0.5,0.25,3", "2,1", "3,0,0,3"},
       "index 2 is outside the bounds 0 to 1 (digit table line 3)",
       "Line 3 of the digit table Numbers0_9v3.csv has 2 fields; each line needs 4 fields"},
      {"a blank digit-table line",
       {lineOne, "1,n,512,30,20,URN,2,0"},
       0,
       {"1,0,0.25,3", ""},
       "index 1 is outside the bounds 0 to 0 (digit table line 2)",
       "Line 2 of the digit table Numbers0_9v3.csv is blank; each line needs 4 fields"},
  };
  for (const auto& c : cases) {
    // Reset for each case so that records, ginc and total do not leak into the next case, in
    // particular the full run left by the 5001st-record case before the digit-table cases.
    Module1::Initialize();
    host.digitTable = c.digitTable;
    HoldParameterLines(c.lines);
    // Only the count-past case overrides total; the others keep the count that HoldParameterLines
    // set.
    if (c.total != 0) Module1::total = c.total;
    try {
      builder::RunBuild(host);
      ADD_FAILURE() << c.name << ": the build ended normally";
    } catch (const framework::OutOfBoundsException& error) {
      // Bound faults are reported under OutOfBoundsException, while unusable numbers below are
      // reported as RuntimeException.
      EXPECT_EQ(framework::ExceptionReport(error),
                "An exception of class OutOfBoundsException was not handled: " + c.what)
          << c.name;
      EXPECT_TRUE(error.Explanation().starts_with(c.sentence)) << c.name << ": " << error.Explanation();
    }
  }
}

// Nothing of the line is appended: the symbols above it stay whole, and no record holds "nan".
TEST_F(BuildTest, ANumberNoRecordCanHoldStopsTheBuildAtItsLine) {
  // Built alone first, this circle gives the records that every failing case must end with.
  const std::string circle = "1,a,512,30,20,circle,2,0";
  // The largest finite double: valid on its own, yet a square built at that longitude with that
  // size gives a vertex of nan, the outline-cannot-be-computed case.
  const std::string largest = "1.7976931348623157e308";
  const std::string vertex = "a vertex came out at latitude nan, longitude nan (parameter line 3)";
  const std::string overflowed = "Parameter line 3 describes a symbol whose outline cannot be computed";
  // A table holding the digit 1, used by the label cases that actually draw a glyph.
  const std::vector<std::string> ones = {"1,0,0.25,3", "1,1,0.25,2"};
  const struct {
    const char* name;
    std::string line;
    std::vector<std::string> digitTable;
    std::string what;
    std::string sentence;  // its start
  } cases[] = {
      {"the latitude of a plus",
       "2,b,512,1e309,20,plus,2,0",
       {},
       "latitude \"1e309\" is beyond the range of a double (parameter line 3)",
       "Parameter line 3 has the latitude \"1e309\", a number past the largest that a symbol can be built with"},
      {"the longitude of a circle",
       "2,b,512,30,-1e400,circle,2,0",
       {},
       "longitude \"-1e400\" is beyond the range of a double (parameter line 3)",
       "Parameter line 3 has the longitude \"-1e400\""},
      {"the size of a square",
       "2,b,512,30,20,square,1e309,0",
       {},
       "size \"1e309\" is beyond the range of a double (parameter line 3)",
       "Parameter line 3 has the size \"1e309\""},
      {"the bearing of an arrow",
       "2,b,512,30,20,arrow,2,-1e400",
       {},
       "bearing \"-1e400\" is beyond the range of a double (parameter line 3)",
       "Parameter line 3 has the bearing \"-1e400\""},
      // A circle's radius is capped from above only.
      {"the negative size of a circle",
       "2,b,512,30,20,circle,-1e309,0",
       {},
       "size \"-1e309\" is beyond the range of a double (parameter line 3)",
       "Parameter line 3 has the size \"-1e309\""},
      {"the size of a label that draws", "1,b,512,30,20,URN,1e309,0", ones,
       "size \"1e309\" is beyond the range of a double (parameter line 3)", "Parameter line 3 has the size \"1e309\""},
      {"the bearing of a label that draws", "1,b,512,30,20,URN,2,1e309", ones,
       "bearing \"1e309\" is beyond the range of a double (parameter line 3)",
       "Parameter line 3 has the bearing \"1e309\""},
      // The first field that the kind uses is named, in the order latitude, longitude, size,
      // bearing; the dot has no size.
      {"a dot's latitude and size",
       "2,b,512,-1e309,20,dot,1e309,0",
       {},
       "latitude \"-1e309\" is beyond the range of a double (parameter line 3)",
       "Parameter line 3 has the latitude \"-1e309\""},
      {"a square's latitude and size",
       "2,b,512,1e309,20,square,1e309,0",
       {},
       "latitude \"1e309\" is beyond the range of a double (parameter line 3)",
       "Parameter line 3 has the latitude \"1e309\""},
      {"a plus sign's latitude and longitude",
       "2,b,512,1e309,-1e309,plus,2,0",
       {},
       "latitude \"1e309\" is beyond the range of a double (parameter line 3)",
       "Parameter line 3 has the latitude \"1e309\""},
      {"a triangle's longitude and size",
       "2,b,512,30,1e309,triangle,-1e309,0",
       {},
       "longitude \"1e309\" is beyond the range of a double (parameter line 3)",
       "Parameter line 3 has the longitude \"1e309\""},
      {"an arrow's size and bearing",
       "2,b,512,30,20,arrow,1e309,1e309",
       {},
       "size \"1e309\" is beyond the range of a double (parameter line 3)",
       "Parameter line 3 has the size \"1e309\""},
      {"a label's longitude and bearing", "1,b,512,30,-1e309,URN,2,1e309", ones,
       "longitude \"-1e309\" is beyond the range of a double (parameter line 3)",
       "Parameter line 3 has the longitude \"-1e309\""},
      {"a square whose east side lies past the largest longitude",
       "2,b,512,0," + largest + ",square," + largest + ",1e309",
       {},
       vertex,
       overflowed},
      {"a label whose glyph lies past it",
       "-12,b,512,30,20,URN,1e300,0",
       {"1,0,0.25,3", "1,0,1e308,2"},
       vertex,
       overflowed},
      // The table is at fault, not the line: its own line is named.
      {"a glyph coordinate beyond a double's range",
       "-12,b,512,30,20,URN,2,0",
       {"1,0,0.25,3", "1,1,0.25,2", "2,0,0,3", "2,1,1e309,2"},
       "east-west coordinate \"1e309\" is beyond the range of a double (digit table line 4)",
       "Line 4 of the digit table Numbers0_9v3.csv has the east-west coordinate \"1e309\", a number past the largest"},
      // The dash starts from the last glyph point read, whatever its digit.
      {"the glyph point a dash starts from",
       "-1,b,512,30,20,URN,2,0",
       {"1,0,0.25,3", "1,1,0.25,2", "9,-1e400,0,2"},
       "north-south coordinate \"-1e400\" is beyond the range of a double (digit table line 3)",
       "Line 3 of the digit table Numbers0_9v3.csv has the north-south coordinate \"-1e400\""},
      {"a plate ID that is not whole",
       "2,b,512.7,30,20,dot,2,0",
       {},
       "plate ID \"512.7\" lies within 100 to 999 but is not a whole number (parameter line 3)",
       "Parameter line 3 has the plate ID \"512.7\", which is not a whole number"},
      {"a plate ID a hair from whole",
       "2,b,100.00001,30,20,circle,2,0",
       {},
       "plate ID \"100.00001\" lies within 100 to 999 but is not a whole number (parameter line 3)",
       "Parameter line 3 has the plate ID \"100.00001\", which is not a whole number"},
  };
  HoldParameterLines({circle});
  builder::RunBuild(host);
  const auto circleAlone = Records();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Module1::Initialize();
    // Cleared so that an empty list proves the failed build gave no closing count.
    host.buildsDone.clear();
    // Empty for most cases; the label cases supply their own tables.
    host.digitTable = c.digitTable;
    HoldParameterLines({circle, c.line});
    try {
      builder::RunBuild(host);
      ADD_FAILURE() << "the build ended normally";
    } catch (const builder::UnusableNumberException& error) {
      // The type caught is UnusableNumberException, but the report names RuntimeException.
      EXPECT_EQ(framework::ExceptionReport(error), "An exception of class RuntimeException was not handled: " + c.what);
      EXPECT_TRUE(error.Explanation().starts_with(c.sentence)) << error.Explanation();
      // Each explanation must also say that the symbols above the faulty line can still be kept.
      EXPECT_NE(error.Explanation().find("symbols above it"), std::string::npos) << error.Explanation();
    }
    EXPECT_EQ(Records(), circleAlone);
    EXPECT_TRUE(host.buildsDone.empty());
  }
}

// A number beyond a double's range that no vertex is computed from changes nothing: each symbol
// is the one its finite stand-in draws.
TEST_F(BuildTest, ANumberNoRecordIsComputedFromChangesNothing) {
  // Row index 2, the digit 9, is later given coordinates past a double's range. Line "-12,H" reads
  // it but draws no vertex from it, so the records must not change.
  std::vector<std::string> table = {"1,0,0.25,3", "1,1,0.25,2", "9,0,0,2", "2,0,0,3", "2,1,0.5,2"};
  const struct {
    std::string line;
    std::string standIn;
  } cases[] = {
      {"1,A,512,10,20,square,2,0", "1,A,512,10,20,square,2,0"},
      {"2,Note,512,1e309,0,comment,2,0", ""},
      {"2,Note,512.7,10,20,,2,0", ""},
      {"3,B,512,10,20,circle,2,1e309", "3,B,512,10,20,circle,2,0"},
      {"4,C,512,-10,40,dot,1e309,0", "4,C,512,-10,40,dot,2,0"},
      {"5,D,512,5,5,square,2,-1e400", "5,D,512,5,5,square,2,0"},
      {"5,D,512,5,5,triangle,2,-1e400", "5,D,512,5,5,triangle,2,0"},
      {"5,D,512,5,5,cross,2,-1e400", "5,D,512,5,5,cross,2,0"},
      {"6,E,512,-30,60,circle,1e309,0", "6,E,512,-30,60,circle,360,0"},
      {"7,F,512,0,0,plus,2,1e309", "7,F,512,0,0,plus,2,0"},
      // No digit 3 in the table: the label has no vertex to compute.
      {"3,G,512,0,0,URN,1e309,-1e309", "3,G,512,0,0,URN,2,0"},
      // The digit-table line of 9, past the range, is read, but no vertex is drawn from it.
      {"-12,H,512,0,0,URN,2,30", "-12,H,512,0,0,URN,2,30"},
  };
  std::vector<std::string> lines;
  std::vector<std::string> standIns;
  for (const auto& c : cases) {
    lines.push_back(c.line);
    // Lines with an empty second entry (the comment kind and the empty kind) build no symbol, so
    // they are left out of the expected run and its count.
    if (!c.standIn.empty()) standIns.push_back(c.standIn);
  }
  // The first run uses only finite numbers and gives the records the second run must match.
  host.digitTable = table;
  HoldParameterLines(standIns);
  builder::RunBuild(host);
  const auto expected = Records();

  // Reset so the second run starts from the first record and can be compared with expected.
  Module1::Initialize();
  host.buildsDone.clear();
  // Only the digit-9 row changes; the other table rows are the same as in the first run.
  table[2] = "9,1e309,-1e309,2";
  host.digitTable = table;
  HoldParameterLines(lines);
  builder::RunBuild(host);
  // The count equals the number of finite lines, so the two lines without a symbol are not counted
  // in the second run either.
  EXPECT_EQ(host.buildsDone, std::vector<framework::Int32>{static_cast<framework::Int32>(standIns.size())});
  EXPECT_EQ(Records(), expected);
}

// A symbol stopped with its record at the last place the run holds is taken back too, so the
// records end with a whole symbol: 13 circles, 3 plus signs and 61 dots take 4997 records, and each
// fault stops the symbol after it at its third record.
TEST_F(BuildTest, ASymbolStoppedAtTheFiveThousandthRecordIsTakenBack) {
  const struct {
    const char* name;
    std::string line;
    std::vector<std::string> digitTable;
  } cases[] = {
      {"a vertex of a field beyond a double's range", "9,p,512,1e309,20,plus,2,0", {}},
      {"a glyph coordinate beyond a double's range", "1,n,512,30,20,URN,2,0", {"1,1e309,0.25,3"}},
  };
  // With circles at 364 records, 13 circles take 4732. The remainders 2 plus + 63 dots = 266 and 3
  // plus + 61 dots = 265 fit only if a plus takes 7 records and a dot 4.
  std::vector<std::string> lines(13, "1,a,512,30,20,circle,40,0");
  lines.insert(lines.end(), 3, "2,b,512,30,20,plus,2,0");
  lines.insert(lines.end(), 61, "3,c,512,30,20,dot,2,0");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Module1::Initialize();
    host.digitTable = c.digitTable;
    // A copy, so each case appends its own faulty line to the same 77 lines.
    auto withFault = lines;
    withFault.push_back(c.line);
    HoldParameterLines(withFault);
    EXPECT_THROW(builder::RunBuild(host), builder::UnusableNumberException);
    // ginc is back at 4997: the symbol that reached record 5000 before its fault was removed, not
    // left partial.
    EXPECT_EQ(Module1::ginc, 4997);
    // The last kept record is the end of the final whole dot.
    EXPECT_EQ(Records().back(), "99.0000 99.0000 3\n");
    // Every slot from ginc + 1 up to the bound must be empty again, so nothing of the removed
    // symbol remains in the array.
    for (framework::Int32 index = Module1::ginc + 1; index <= Module1::kOutputRecordBound; ++index)
      EXPECT_TRUE((*Module1::gStringArray)(index).empty()) << index;
  }
}

// Past the last record nothing mended lets the run build again, so the sentence leads with that,
// and with the symbols before the wall that can be saved, whatever else stopped the build; the
// line's own fault follows, as a second thing to mend.
TEST_F(BuildTest, AFaultPastTheLastRecordIsReportedAsTheRecordsFullFirst) {
  // 13 circles, 2 plus signs and 63 dots take 4998 records: a symbol after them has its first
  // vertex at record 5001.
  std::vector<std::string> toTheLast(13, "1,a,512,30,20,circle,40,0");
  // 13 circles take 4732 records, 2 plus signs 14 and 63 dots 252, which makes 4998.
  toTheLast.insert(toTheLast.end(), 2, "2,b,512,30,20,plus,2,0");
  toTheLast.insert(toTheLast.end(), 63, "3,c,512,30,20,dot,2,0");
  // Shared text of both full-run sentences; what follows it names the line up to which symbols can
  // be saved.
  const std::string canBeSaved =
      ". Nothing more can be built in this run, but the symbols built before parameter line ";
  const std::string wentPast =
      "A run holds at most 5000 output records, and parameter line 80 did not fit" + canBeSaved +
      "80 can still be saved. Save them, then restart the program, put that line and the lines after it in a second "
      "file, under a heading line, and build it and save its symbols to a second symbol file.";
  // 14 circles went past at the 14th.
  const std::string wasPast =
      "A run holds at most 5000 output records, and this one went past them at parameter "
      "line 15 of an earlier build, so this build stopped at its parameter line 2" +
      canBeSaved + "15 can still be saved. Save them, then restart the program to build more.";
  const std::string mendToo = " Mend that line too before building again.";
  const struct {
    const char* name;
    bool laterBuild;  // else the build that passes the last record
    std::string line;
    std::vector<std::string> digitTable;
    std::string lineFault;  // empty: none
  } cases[] = {
      {"a glyph coordinate beyond a double's range",
       false,
       "1,n,512,30,20,URN,2,0",
       {"1,1e309,0.25,3"},
       "Line 1 of the digit table Numbers0_9v3.csv has the north-south coordinate \"1e309\", a number past the "
       "largest that a symbol can be built with (about 1.8e308)."},
      {"a latitude beyond a double's range",
       false,
       "9,p,512,1e309,20,plus,2,0",
       {},
       "Parameter line 80 has the latitude \"1e309\", a number past the largest that a symbol can be built with "
       "(about 1.8e308)."},
      {"no fault but the records", false, "9,p,512,30,20,plus,2,0", {}, ""},
      {"a line of seven fields, later",
       true,
       "2,b,512,30,20,dot,4",
       {},
       "Parameter line 2 has 7 fields; a symbol needs 8 fields: number, description, plate ID, latitude, longitude, "
       "kind, size, bearing."},
      {"a plate ID that is not whole, later",
       true,
       "2,b,512.7,30,20,dot,2,0",
       {},
       "Parameter line 2 has the plate ID \"512.7\", which is not a whole number; a plate ID is a whole number from "
       "100 to 999, which a symbol file holds as its three digits."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Module1::Initialize();
    host.digitTable = c.digitTable;
    auto lines = toTheLast;
    if (c.laterBuild) {
      // Fill the run first: the 14th circle passes the bound at record 5001, so Module1 stays full
      // for the next build.
      HoldParameterLines(std::vector<std::string>(14, "1,a,512,30,20,circle,40,0"));
      EXPECT_THROW(builder::RunBuild(host), framework::OutOfBoundsException);
      lines.clear();
    }
    lines.push_back(c.line);
    HoldParameterLines(lines);
    try {
      builder::RunBuild(host);
      ADD_FAILURE() << "the build ended normally";
    } catch (const framework::RuntimeException& error) {
      // In every case the full-run sentence leads; a line fault, if there is one, follows after a
      // space and ends with the mend-too sentence.
      EXPECT_EQ(error.Explanation(),
                (c.laterBuild ? wasPast : wentPast) + (c.lineFault.empty() ? "" : " " + c.lineFault + mendToo));
      // The counter is past the bound whether the run filled in this build or in an earlier one.
      EXPECT_GT(Module1::ginc, Module1::kOutputRecordBound);
      // What a save then writes: the whole symbols before the one that did not fit.
      EXPECT_EQ(Module1::WholeRecords(), c.laterBuild ? 13 * 364 : 4998);
      EXPECT_EQ(Module1::LineThatDidNotFit(), c.laterBuild ? 15 : 80);
    }
  }
}

// A field of megabytes would fill the report box: every field a report quotes is cut to its first
// 40 characters, in the sentence and the technical line alike.
TEST_F(BuildTest, ALongFieldTextIsCutShortWhereverAReportQuotesIt) {
  // Sixty extra digits push each quoted text well past the 40-character cut.
  const std::string tail(60, '7');
  const struct {
    std::string field;
    std::string text;
    std::string line;
  } cases[] = {
      {"latitude", "1e309" + tail, "2,b,512,1e309" + tail + ",20,plus,2,0"},
      {"longitude", "-1e309" + tail, "2,b,512,30,-1e309" + tail + ",circle,2,0"},
      {"size", "1e309" + tail, "2,b,512,30,20,square,1e309" + tail + ",0"},
      {"bearing", "1e309" + tail, "2,b,512,30,20,arrow,2,1e309" + tail},
      {"plate ID", "512.5" + tail, "2,b,512.5" + tail + ",30,20,dot,2,0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    Module1::Initialize();
    HoldParameterLines({c.line});
    try {
      builder::RunBuild(host);
      ADD_FAILURE() << "the build ended normally";
    } catch (const builder::UnusableNumberException& error) {
      // The quoted text is the first 40 characters followed by three dots, inside quotes after the
      // field name.
      const std::string shown = c.field + " \"" + c.text.substr(0, 40) + "...\"";
      EXPECT_NE(error.Explanation().find("has the " + shown + ", "), std::string::npos) << error.Explanation();
      // what() starts with the same quoted text, so the technical line is cut just as the sentence
      // is.
      EXPECT_TRUE(std::string(error.what()).starts_with(shown + " ")) << error.what();
    }
  }
}

}  // namespace
