// Faults in the middle of a run, through the buttons of the main window: each is reported when
// it leaves its handler, in a warning that says what stopped, where and what to do; nothing stored
// is lost, and the window stays usable.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/DigitTableLoader.h"
#include "framework/FolderItem.h"
#include "framework/Lifecycle.h"
#include "framework/scripted/ScriptedBackend.h"
#include "state/Module1.h"
#include "support/TempFolder.h"
#include "ui/MainMenuBar.h"
#include "ui/Window1.h"

namespace {

namespace fs = std::filesystem;

const std::string kHeading = "Symbol parameters\n";
// Holds glyphs for the digits 1 and 7 only, four fields a line: digit, north-south, east-west, pen
// code. The label 17 used below draws both digits.
const std::string kDigitTable = "1,0,0.25,3\n1,1,0.25,2\n7,1,0,3\n7,1,0.5,2\n7,0,0.25,2\n";
// Start of the plain box that a finished build shows; the count of symbols follows it.
const std::string kDone = "Done, Now Save File  Total # of Symbols = ";
// Each of these three starts the technical line of a warning for one exception class.
const std::string kOutOfBounds = "An exception of class OutOfBoundsException was not handled: ";
const std::string kIOException = "An exception of class IOException was not handled: ";
const std::string kRuntime = "An exception of class RuntimeException was not handled: ";
// Left in symbols.dat before a save, so a save that wrote nothing shows as this text still in
// place rather than as an empty file.
const std::string kSavedBefore = "the symbols saved before\n";

// A box as a person saw it.
struct Box {
  // None means the press showed no box at all.
  enum class Kind { None, Plain, Warning };
  Kind kind = Kind::None;
  std::string text;     // of a warning, the sentence that leads it
  std::string details;  // the technical line
};

// What the box says of the fault: the technical line of a warning, the text of a plain box.
std::string Technical(const Box& box) { return box.kind == Box::Kind::Warning ? box.details : box.text; }

// Lowercases byte by byte; the cast to unsigned char keeps tolower defined for bytes above 127.
std::string Lowered(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

// Joins count copies of line; a count of 0 or less gives an empty string.
std::string Repeated(const std::string& line, int count) {
  std::string text;
  for (int k = 0; k < count; ++k) text += line;
  return text;
}

// Each test gets a temporary folder set as the program folder, so the digit table is read from it.
// It also gets a scripted backend that answers the next dialog and records every box, and the
// window's implicit instance.
class ProgramFaultsTest : public testing::Test {
 protected:
  // The runtime starts before the arrays are made. The real program folder is kept so that
  // TearDown can restore it.
  void SetUp() override {
    framework::RuntimeInit();
    Module1::Initialize();
    programFolder_ = framework::ProgramFolder();
    framework::SetProgramFolder(folder.Path());
    window = Window1::ImplicitInstance();
  }
  // Undoes SetUp in reverse order: the window and menu bar go first, and the arrays are released
  // before the runtime exits.
  void TearDown() override {
    window.reset();
    MainMenuBar::ReleaseImplicitInstance();
    framework::SetProgramFolder(programFolder_);
    Module1::Finalize();
    framework::RuntimeExit();
  }

  // Each press gives the box it showed, or none.
  Box Open(const std::string& bytes) { return OpenPath(folder.Write("parameters.txt", bytes)); }
  // Queues the file as the next dialog's answer, then presses button 1, whose handler shows an
  // open dialog and reads what it returns.
  Box OpenPath(const fs::path& file) {
    backend.AnswerNextDialog(std::make_shared<framework::FolderItem>(file));
    return Pressed(*window->PushButton1());
  }
  // Button 13 runs the build.
  Box Build() { return Pressed(*window->PushButton13()); }
  // Button 10 shows a save dialog and writes the records.
  Box Save() { return SaveTo(SymbolFile()); }
  // Queues the save dialog's answer first, as OpenPath does for the open dialog.
  Box SaveTo(const fs::path& file) {
    backend.AnswerNextDialog(std::make_shared<framework::FolderItem>(file));
    return Pressed(*window->PushButton10());
  }

  // What a fresh run saves of the parameter file, to a file of its own.
  std::string SavedByARunOf(const std::string& parameterFile) {
    // Starts from empty arrays. A caller that builds again afterwards must call Initialize itself,
    // or the records built here stay in the run.
    Module1::Initialize();
    Open(parameterFile);
    Build();
    // A file apart from symbols.dat, so the case's own save can be compared with it byte for byte.
    const fs::path alone = folder.Path() / "alone.dat";
    SaveTo(alone);
    return ReadBytes(alone);
  }

  fs::path ParameterFile() const { return folder.Path() / "parameters.txt"; }
  fs::path SymbolFile() const { return folder.Path() / "symbols.dat"; }
  fs::path DigitTable() const { return folder.Path() / files::kDigitTableName; }
  fs::path Pipe() const { return folder.Path() / "pipe"; }

  // Concatenates records 1 to last of gStringArray, which is exactly what a save of that many
  // records should write. A last of 0 gives an empty string.
  static std::string RecordsUpTo(framework::Int32 last) {
    std::string all;
    for (framework::Int32 index = 1; index <= last; ++index) all += (*Module1::gStringArray)(index);
    return all;
  }

  TempFolder folder;
  framework::ScriptedBackend backend;
  std::shared_ptr<Window1> window;

 private:
  // Counts boxes by how much the backend's two lists grew around this press, so boxes shown by
  // earlier presses are not counted.
  Box Pressed(framework::PushButton& button) {
    const std::size_t messagesBefore = backend.messages.size();
    const std::size_t reportsBefore = backend.reports.size();
    backend.Press(button);
    const std::size_t messages = backend.messages.size() - messagesBefore;
    const std::size_t reports = backend.reports.size() - reportsBefore;
    // A press that shows two boxes fails the test, but the last one is still returned.
    EXPECT_LE(messages + reports, 1U) << "one press, one box at most";
    // A report is a warning and wins over a plain message.
    if (reports != 0) return {Box::Kind::Warning, backend.reports.back().sentence, backend.reports.back().details};
    if (messages != 0) return {Box::Kind::Plain, backend.messages.back(), {}};
    return {};
  }

  // The program folder in force before SetUp replaced it.
  fs::path programFolder_;
};

// Open, build, the fault, build again, save; then the fault is lifted and one more symbol is
// opened, built and saved.
TEST_F(ProgramFaultsTest, AFaultIsReportedWhereItHappensAndEverythingStoredBeforeItStays) {
  using Kind = Box::Kind;
  // Each case gives a parameter file, a fault put on the digit table between the two builds or
  // none, the four boxes expected, and the record counts. Circle case: 13 circles take 13*364 =
  // 4732 records, and the 14th fails at record 5001; the second build appends again and fails at
  // 5002. 501-line case: 499 dots of 4 records built twice give 2*499*4 = 3992. Digit-table cases:
  // the label 17 takes 8 records, and the faulty second build adds none.
  const struct {
    const char* name;
    std::string parameterFile;
    std::function<void(const fs::path& table)> fault;
    std::vector<std::pair<Kind, std::string>> boxes;  // of open, build, build, save; each the start of the text
    framework::Int32 ginc;                            // after the second build
    framework::Int32 saved;                           // the records every save writes
  } cases[] = {
      // 13 circles of 364 records, then the 5001st record in the middle of the 14th: the saves write
      // the 13 and say which line's symbol did not fit.
      {"5001st record mid-symbol",
       kHeading + Repeated("1,big,512,10,20,circle,40,0\n", 14),
       nullptr,
       {{Kind::None, ""},
        {Kind::Warning, kOutOfBounds + "index 5001 is outside the bounds 0 to 5000"},
        {Kind::Warning, kOutOfBounds + "index 5002 is outside the bounds 0 to 5000"},
        {Kind::Plain, "Symbol file "}},
       5002,
       13 * 364},
      // Lines 2 to 500 are built, then the 501st that was never stored is asked for.
      {"501-line parameter file",
       kHeading + Repeated("1,d,512,10,20,dot,2,0\n", 500),
       nullptr,
       {{Kind::Warning, kOutOfBounds + "index 501 is outside the bounds 0 to 500"},
        {Kind::Warning, kOutOfBounds + "index 501 "},
        {Kind::Warning, kOutOfBounds + "index 501 "},
        {Kind::None, ""}},
       2 * 499 * 4,
       2 * 499 * 4},
      // chmod 000 stops no one running as root, as CI does; a folder in its place stops everyone.
      {"digit table replaced by a folder",
       kHeading + "17,n,512,30,20,URN,2,0\n",
       [](const fs::path& table) { fs::remove(table), fs::create_directory(table); },
       {{Kind::None, ""}, {Kind::Plain, kDone + "1"}, {Kind::Warning, kIOException + "cannot open "}, {Kind::None, ""}},
       8,
       8},
      // The process's own memory at address 0 opens, and every read of it fails.
      {"digit table read error",
       kHeading + "17,n,512,30,20,URN,2,0\n",
       [](const fs::path& table) { fs::remove(table), fs::create_symlink("/proc/self/mem", table); },
       {{Kind::None, ""}, {Kind::Plain, kDone + "1"}, {Kind::Warning, kIOException + "cannot read "}, {Kind::None, ""}},
       8,
       8},
  };
  // Each case gets fresh arrays, a fresh digit table and the old content of symbols.dat. The
  // folder, backend and window carry over from case to case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Module1::Initialize();
    folder.Write(files::kDigitTableName, kDigitTable);
    folder.Write("symbols.dat", kSavedBefore);

    // Elements of a braced list are evaluated left to right, so the open always comes before the
    // build.
    std::vector<Box> boxes{Open(c.parameterFile), Build()};
    // The fault comes after the first build, so that build reads an intact table and only the
    // second one meets the fault.
    if (c.fault) c.fault(DigitTable());
    boxes.push_back(Build());
    boxes.push_back(Save());
    // Checks both the kind of box and the start of its technical text, for each of open, build,
    // build and save.
    for (std::size_t k = 0; k < c.boxes.size(); ++k) {
      EXPECT_EQ(boxes[k].kind, c.boxes[k].first) << k;
      EXPECT_TRUE(Technical(boxes[k]).starts_with(c.boxes[k].second)) << Technical(boxes[k]);
    }
    EXPECT_EQ(Module1::ginc, c.ginc);
    // Neither the failed build nor the second build may change what a save writes.
    EXPECT_EQ(ReadBytes(SymbolFile()), RecordsUpTo(c.saved)) << "the save wrote every whole symbol, unchanged";
    // Only past the bound: record 5000 then falls inside the cut-off symbol, so it must not be the
    // end record that closes every whole symbol.
    if (c.ginc > Module1::kOutputRecordBound) {
      EXPECT_NE((*Module1::gStringArray)(5000), "99.0000 99.0000 3\n") << "the last symbol stops without its end";
    }

    // remove_all, because the fault may have left a folder or a link where the table was.
    fs::remove_all(DigitTable());
    folder.Write(files::kDigitTableName, kDigitTable);
    // ginc before the extra dot, to tell whether the run still has room for it.
    const framework::Int32 before = Module1::ginc;
    EXPECT_EQ(Open(kHeading + "5,again,512,10,20,dot,2,0\n").kind, Box::Kind::None);
    const Box build = Build();
    // Below the bound the extra dot takes 4 records. In the circle case ginc is already 5002, so
    // the build fails.
    if (before < Module1::kOutputRecordBound) {
      EXPECT_EQ(build.text, kDone + "1");
      EXPECT_EQ(build.kind, Box::Kind::Plain);
      EXPECT_EQ(Module1::ginc, before + 4);
    } else {
      EXPECT_TRUE(build.details.starts_with(kOutOfBounds)) << "a full array fails every later append";
    }
    // A save may show a plain box past the bound or no box otherwise, but never a warning.
    EXPECT_NE(Save().kind, Box::Kind::Warning);
    // Past the bound a save still writes only the whole symbols noted when the bound was passed,
    // so the extra dot is not in it.
    EXPECT_EQ(ReadBytes(SymbolFile()), RecordsUpTo(before < Module1::kOutputRecordBound ? Module1::ginc : c.saved));
  }
}

// Every fault a person can meet, as the window reports it: a warning that leads with the facts
// to act on, the first of them first, over the technical line; each case starts a fresh run.
TEST_F(ProgramFaultsTest, EachReportLeadsWithWhatStoppedWhereAndWhatToDo) {
  // A dot takes 4 records.
  const std::string dot = "1,d,512,10,20,dot,2,0\n";
  // A circle takes 364 records.
  const std::string circle = "1,big,512,10,20,circle,40,0\n";
  // The label 17 takes 8 records.
  const std::string number = "17,n,512,30,20,URN,2,0\n";
  // Wraps a path in double quotes, as the reports quote file names.
  const auto quoted = [](const fs::path& file) { return std::string(1, '"').append(file.string()).append(1, '"'); };
  // A square takes 8 records: 8 circles (2912), 31 squares (248) and 460 dots (1840) make 5000.
  const std::string square = "1,s,512,10,20,square,2,0\n";
  // A line of kind none takes no record.
  const std::string noKind = "1,n,512,10,20,none,2,0\n";
  // Opening words of every report about the record bound.
  const std::string toFill = "A run holds at most 5000 output records";
  // 14 circles pass them at line 15.
  const std::string canBeSaved =
      "Nothing more can be built in this run, but the symbols built before parameter line 15 can still be saved. "
      "Save them, then ";
  const std::string wentPast = toFill + ", and this one went past them at parameter line 15. " + canBeSaved +
                               "restart the program to build more.";
  // Advice to build more, which a run exactly full or past the bound must not give.
  const std::string noMore = "Nothing more can be built in this run";
  // The wording for a run whose records are exactly full; thenDo follows it.
  const std::string full =
      "This run's 5000 output records are full: nothing more can be built in it, but the symbols built can still be "
      "saved. Save them, then ";
  // 13 circles and 67 dots take exactly 5000 records; 14 circles pass them.
  const std::string fills = Repeated(circle, 13) + Repeated(dot, 67);
  const auto passTheRecords = [&] { return Open(kHeading + Repeated(circle, 14)), Build(); };
  // Advice about a second file, which past the bound is replaced by a restart.
  const std::string secondFile = "second file";
  // Advice to build again, which is impossible once the run is past the bound.
  const std::string buildAgain = "build again";
  // All facts must appear in the report, and the first one must lead it; no phrase in absent may
  // appear.
  const struct {
    const char* name;
    std::function<Box()> steps;  // the last press is the one that reports
    std::string details;         // its start
    std::vector<std::string> facts;
    std::vector<std::string> absent = {};  // advice the run's state makes impossible
  } cases[] = {
      {"a line of seven fields",
       [&] { return Open(kHeading + dot + "2,b,512,30,20,dot,4\n"), Build(); },
       kOutOfBounds + "index 7 is outside the bounds 0 to 6 (parameter line 3)",
       {"Parameter line 3 has 7 fields; a symbol needs 8 fields: number, description, plate ID, latitude, longitude, "
        "kind, size, bearing.",
        "The symbols above it are built"}},
      {"a blank line",
       [&] { return Open(kHeading + dot + "\n" + dot), Build(); },
       kOutOfBounds + "index 1 is outside the bounds 0 to 0 (parameter line 3)",
       {"Parameter line 3 is blank; a symbol needs 8 fields"}},
      {"a file of 501 lines, at its open",
       [&] { return Open(kHeading + Repeated(dot, 500)); },
       kOutOfBounds + "index 501 is outside the bounds 0 to 500",
       {"Parameter file " + quoted(ParameterFile()) + " has a line 501, past the 500 it may hold",
        "Only its first 500 lines are read", "lines 2 to 500", "open and build it after this one",
        "The build's report says how many output records the run has left; if the second file's symbols need more, "
        "build it in a run of its own, after a restart, and save them to a second symbol file."},
       {"costs nothing saved", "are blank"}},
      // 499 dots take 1996 records.
      {"a file of 501 lines, at its build",
       [&] { return Open(kHeading + Repeated(dot, 500)), Build(); },
       kOutOfBounds + "index 501 is outside the bounds 0 to 500 (parameter line 501)",
       {"Parameter line 501 was not read", "only the first 500 lines", "lines 2 to 500 are built",
        "open and build it too",
        "This run has 3004 output records left; a build stops at the first symbol that does not fit in them.",
        "build it in a run of its own, after a restart, and save them to a second symbol file"},
       {noMore, "leaves nothing", "are blank"}},
      // 8 circles, 31 squares and 460 dots take exactly 5000 records.
      {"a file of 501 lines whose lines 2 to 500 fill the records, at its build",
       [&] { return Open(kHeading + Repeated(circle, 8) + Repeated(square, 31) + Repeated(dot, 461)), Build(); },
       kOutOfBounds + "index 501 is outside the bounds 0 to 500 (parameter line 501)",
       {"Parameter line 501 was not read", "lines 2 to 500 are built. " + full + "restart the program"},
       {noMore, "open and build it", "records left"}},
      {"a file of 501 lines, at its open in a run whose records are full",
       [&] { return Open(kHeading + fills), Build(), Open(kHeading + Repeated(dot, 500)); },
       kOutOfBounds + "index 501 is outside the bounds 0 to 500",
       {"Parameter file " + quoted(ParameterFile()) + " has a line 501, past the 500 it may hold",
        "under a heading line. " + full + "restart the program to build more."},
       {noMore, "open and build it"}},
      {"a file of 600 lines, at its open in a run past the records",
       [&] { return passTheRecords(), Open(kHeading + Repeated(dot, 599)); },
       kOutOfBounds + "index 501 is outside the bounds 0 to 500",
       {wentPast, "Parameter file " + quoted(ParameterFile()) + " has a line 501, past the 500 it may hold",
        "put the lines after 500 in a second file, under a heading line."},
       {"open and build it", "Save the symbols"}},
      // Lines of no kind take no record, so the build reaches the line the open did not keep.
      {"a file of 501 lines, at its build in a run past the records",
       [&] { return passTheRecords(), Open(kHeading + Repeated(noKind, 500)), Build(); },
       kOutOfBounds + "index 501 is outside the bounds 0 to 500 (parameter line 501)",
       {toFill +
        ", and this one went past them at parameter line 15 of an earlier build, so this build stopped at its "
        "parameter line 501. " +
        canBeSaved + "restart the program to build more."},
       {secondFile, "Mend"}},
      {"a line of seven fields in a run whose records are full",
       [&] { return Open(kHeading + fills + "2,b,512,30,20,dot,4\n"), Build(); },
       kOutOfBounds + "index 7 is outside the bounds 0 to 6 (parameter line 82)",
       {"Parameter line 82 has 7 fields",
        "The symbols above it are built. " + full +
            "mend the line, restart the program, and build it and the lines after it from a second file"},
       {noMore, "to build the whole file"}},
      {"the records full, at the build that fills them",
       [&] { return Open(kHeading + Repeated(circle, 14)), Build(); },
       kOutOfBounds + "index 5001 is outside the bounds 0 to 5000 (parameter line 15)",
       {toFill + ", and parameter line 15 did not fit. " + canBeSaved +
        "restart the program, put that line and the lines after it in a second file, under a heading line, and "
        "build it and save its symbols to a second symbol file."}},
      {"the records full, at a later build",
       [&] { return Open(kHeading + Repeated(circle, 14)), Build(), Open(kHeading + dot), Build(); },
       kOutOfBounds + "index 5002 is outside the bounds 0 to 5000 (parameter line 2)",
       {toFill +
        ", and this one went past them at parameter line 15 of an earlier build, so this build stopped at "
        "its parameter line 2. " +
        canBeSaved + "restart the program to build more."}},
      // 13 circles and 66 dots take 4996 records; the 5001st is the second point of the 7.
      {"the records full, in the middle of a number",
       [&] { return Open(kHeading + Repeated(circle, 13) + Repeated(dot, 66) + number), Build(); },
       kOutOfBounds + "index 5001 is outside the bounds 0 to 5000 (parameter line 81)",
       {toFill + ", and parameter line 81 did not fit. Nothing more can be built in this run, but the symbols built "
                 "before parameter line 81 can still be saved."}},
      {"a latitude beyond a double's range",
       [&] { return Open(kHeading + dot + "2,b,512,1e309,20,dot,2,0\n"), Build(); },
       kRuntime + "latitude \"1e309\" is beyond the range of a double (parameter line 3)",
       {"Parameter line 3 has the latitude \"1e309\", a number past the largest that a symbol can be built with",
        "The symbols above it are built"}},
      {"a square whose side lies past the largest longitude",
       [&] {
         // The largest finite double as text: it parses, so this line fails later, when its
         // vertices come out nan, not at parsing.
         const std::string largest = "1.7976931348623157e308";
         return Open(kHeading + dot + "2,b,512,0," + largest + ",square," + largest + ",0\n"), Build();
       },
       kRuntime + "a vertex came out at latitude nan, longitude nan (parameter line 3)",
       {"Parameter line 3 describes a symbol whose outline cannot be computed", "The symbols above it are built"}},
      {"a plate ID that is not whole",
       [&] { return Open(kHeading + dot + "2,b,512.7,30,20,dot,2,0\n"), Build(); },
       kRuntime + "plate ID \"512.7\" lies within 100 to 999 but is not a whole number (parameter line 3)",
       {"Parameter line 3 has the plate ID \"512.7\", which is not a whole number",
        "a plate ID is a whole number from 100 to 999", "The symbols above it are built"}},
      {"a glyph coordinate beyond a double's range",
       [&] {
         return folder.Write(files::kDigitTableName, "1,0,0.25,3\n1,1,0.25,2\n2,0,0,3\n2,1,1e309,2\n"),
                Open(kHeading + "-12,n,512,30,20,URN,2,0\n"), Build();
       },
       kRuntime + "east-west coordinate \"1e309\" is beyond the range of a double (digit table line 4)",
       {"Line 4 of the digit table Numbers0_9v3.csv has the east-west coordinate \"1e309\"",
        "mend the table, then restart the program and build again"}},
      {"a digit-table line of two fields",
       [&] { return folder.Write(files::kDigitTableName, "1,0,0.25,3\n7,1\n"), Open(kHeading + number), Build(); },
       kOutOfBounds + "index 2 is outside the bounds 0 to 1 (digit table line 2)",
       {"Line 2 of the digit table Numbers0_9v3.csv has 2 fields; each line needs 4 fields: digit, north-south, "
        "east-west, pen code."}},
      // The last line a table may hold is reported as any other.
      {"a digit-table line 500 of two fields",
       [&] {
         return folder.Write(files::kDigitTableName, Repeated("9,0,0,3\n", 499) + "7,1\n"), Open(kHeading + number),
                Build();
       },
       kOutOfBounds + "index 2 is outside the bounds 0 to 1 (digit table line 500)",
       {"Line 500 of the digit table Numbers0_9v3.csv has 2 fields; each line needs 4 fields",
        "mend the table, then restart the program and build again"}},
      {"a glyph coordinate beyond a double's range on digit-table line 500",
       [&] {
         return folder.Write(files::kDigitTableName, Repeated("9,0,0,3\n", 499) + "7,1e309,0,3\n"),
                Open(kHeading + number), Build();
       },
       kRuntime + "north-south coordinate \"1e309\" is beyond the range of a double (digit table line 500)",
       {"Line 500 of the digit table Numbers0_9v3.csv has the north-south coordinate \"1e309\"",
        "mend the table, then restart the program and build again"}},
      {"a digit table of 501 lines",
       [&] { return folder.Write(files::kDigitTableName, Repeated("1,0,0,3\n", 501)), Open(kHeading + dot), Build(); },
       kOutOfBounds + "index 501 is outside the bounds 0 to 500 (digit table line 501)",
       {"Digit table " + quoted(DigitTable()) + " has a line 501, past the 500 it may hold",
        "No symbol was built: shorten the table to 500 lines and build again."}},
      {"a digit table of 501 lines in a run past the records",
       [&] {
         return passTheRecords(), folder.Write(files::kDigitTableName, Repeated("1,0,0,3\n", 501)),
                Open(kHeading + dot), Build();
       },
       kOutOfBounds + "index 501 is outside the bounds 0 to 500 (digit table line 501)",
       {wentPast, "Digit table " + quoted(DigitTable()) + " has a line 501, past the 500 it may hold",
        "No symbol was built: shorten the table to 500 lines."},
       {buildAgain}},
      {"a digit table of 501 lines in a run whose records are full",
       [&] {
         // The table is replaced after the build that fills the records, so only the second build
         // meets the longer table.
         return Open(kHeading + fills), Build(), folder.Write(files::kDigitTableName, Repeated("1,0,0,3\n", 501)),
                Build();
       },
       kOutOfBounds + "index 501 is outside the bounds 0 to 500 (digit table line 501)",
       {"Digit table " + quoted(DigitTable()) + " has a line 501",
        "No symbol was built: shorten the table to 500 lines. " + full + "restart the program to build more."},
       {noMore, "and build again"}},
      {"a digit table that cannot be opened",
       [&] { return fs::remove(DigitTable()), fs::create_directory(DigitTable()), Open(kHeading + dot), Build(); },
       kIOException + "cannot open ",
       {"Digit table " + quoted(DigitTable()) + " could not be opened: Is a directory.", "No symbol was built"}},
      {"a digit table that cannot be opened, in a run past the records",
       [&] { return passTheRecords(), fs::remove(DigitTable()), fs::create_directory(DigitTable()), Build(); },
       kIOException + "cannot open ",
       {wentPast, "Digit table " + quoted(DigitTable()) + " could not be opened: Is a directory.",
        "No symbol was built: put a readable digit table there."},
       {buildAgain}},
      {"a digit table that cannot be read",
       [&] { return fs::remove(DigitTable()), fs::create_symlink("/proc/self/mem", DigitTable()), Build(); },
       kIOException + "cannot read ",
       {"Digit table " + quoted(DigitTable()) + " could not be read at line 1: Input/output error."}},
      {"a parameter file that cannot be opened",
       [&] { return OpenPath(folder.Path() / "absent.txt"); },
       kIOException + "cannot open ",
       {"Parameter file " + quoted(folder.Path() / "absent.txt") + " could not be opened: No such file or directory."}},
      {"a named pipe chosen to open",
       [&] { return ::mkfifo(Pipe().c_str(), 0600), OpenPath(Pipe()); },
       kIOException + "cannot open " + quoted(Pipe()) + ": Is a named pipe, not a file",
       {"Parameter file " + quoted(Pipe()) +
        " could not be opened: Is a named pipe, not a file. Open a file that can be read before you build."},
       {"No such device"}},
      {"a device chosen to open",
       [&] { return OpenPath(fs::path("/dev/null")); },
       kIOException + "cannot open \"/dev/null\": Is a device, not a file",
       {"Parameter file \"/dev/null\" could not be opened: Is a device, not a file."},
       {"No such device"}},
      {"a parameter file that cannot be read",
       [&] { return OpenPath(fs::path("/proc/self/mem")); },
       kIOException + "cannot read ",
       {"Parameter file \"/proc/self/mem\" could not be read at line 1: Input/output error."}},
      {"a symbol file that cannot be created",
       [&] { return Open(kHeading + dot), Build(), SaveTo(folder.Path() / "absent" / "symbols.dat"); },
       kIOException + "cannot create ",
       {"Symbol file " + quoted(folder.Path() / "absent" / "symbols.dat") + " could not be saved: its folder " +
            quoted(folder.Path() / "absent") + " does not exist.",
        "No file was created, and the symbols built are kept: choose another place, then save again."},
       {"make room"}},
      {"a named pipe chosen to save to",
       [&] { return ::mkfifo(Pipe().c_str(), 0600), Open(kHeading + dot), Build(), SaveTo(Pipe()); },
       kIOException + "cannot create ",
       {"Symbol file " + quoted(Pipe()) + " could not be saved: Is a named pipe, not a file.",
        "It is left as it was, and the symbols built are kept: choose a file to save to, then save again."}},
      // Past the records, too, another file holds what can be saved.
      {"a named pipe chosen to save to in a run past the records",
       [&] { return ::mkfifo(Pipe().c_str(), 0600), passTheRecords(), SaveTo(Pipe()); },
       kIOException + "cannot create ",
       {"Symbol file " + quoted(Pipe()) + " could not be saved: Is a named pipe, not a file.",
        "choose a file to save to, then save again."}},
      {"a symbol file under a file",
       [&] {
         // notes.txt is a regular file, so the path chosen has a file where a folder should be.
         return folder.Write("notes.txt", "notes\n"), Open(kHeading + dot), Build(),
                SaveTo(folder.Path() / "notes.txt" / "out.dat");
       },
       kIOException + "cannot create ",
       {"Symbol file " + quoted(folder.Path() / "notes.txt" / "out.dat") +
            " could not be saved: " + quoted(folder.Path() / "notes.txt") + " is a file, not a folder.",
        "choose another place, then save again."},
       {"does not exist"}},
      // An editor's or a spreadsheet's empty lines after the last symbol, blanks and line ends of
      // either kind, need no second file.
      {"a file of 499 symbols and blank lines, at its open",
       [&] { return Open(kHeading + Repeated(dot, 499) + " \t\r\n\r\n\n"); },
       kOutOfBounds + "index 501 is outside the bounds 0 to 500",
       {"Parameter file " + quoted(ParameterFile()) +
        " has a line 501, past the 500 it may hold. Only its first 500 "
        "lines are read, so a build makes the symbols of lines 2 to 500; the lines past 500 are blank, so nothing "
        "more needs building."},
       {secondFile, "records left"}},
      {"a file of 499 symbols and blank lines, at its build",
       [&] { return Open(kHeading + Repeated(dot, 499) + "\n\n"), Build(); },
       kOutOfBounds + "index 501 is outside the bounds 0 to 500 (parameter line 501)",
       {"Parameter line 501 was not read: only the first 500 lines of a parameter file are, so lines 2 to 500 are "
        "built. The lines past 500 are blank, so nothing more needs building."},
       {secondFile, "records left"}},
      {"a file of 499 symbols, a blank line and a symbol, at its build",
       [&] { return Open(kHeading + Repeated(dot, 499) + "\n" + dot), Build(); },
       kOutOfBounds + "index 501 is outside the bounds 0 to 500 (parameter line 501)",
       {"Parameter line 501 was not read", "Put the lines after 500 in a second file"},
       {"are blank"}},
  };
  // Both backend lists are cleared, so the checks on messages below see only this case's boxes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Module1::Initialize();
    // remove_all, because an earlier case may have left a folder or a link in the table's place.
    fs::remove_all(DigitTable());
    folder.Write(files::kDigitTableName, kDigitTable);
    backend.messages.clear();
    backend.reports.clear();

    // Only the last press's box is judged; any earlier press may show its own box or none.
    const Box box = c.steps();
    EXPECT_EQ(box.kind, Box::Kind::Warning);
    EXPECT_TRUE(box.details.starts_with(c.details)) << box.details;
    // The first fact must lead the report, so the most important thing is read first.
    EXPECT_TRUE(box.text.starts_with(c.facts.front())) << box.text;
    // Each fact must appear somewhere in the report.
    for (const auto& fact : c.facts) EXPECT_NE(box.text.find(fact), std::string::npos) << fact << "\n" << box.text;
    // The advice in absent is impossible in the state the run is in, so it must not appear.
    for (const auto& advice : c.absent)
      EXPECT_EQ(box.text.find(advice), std::string::npos) << advice << "\n" << box.text;
    // Phrases no report may use, compared in lowercase, since whole symbols can always be saved.
    for (const std::string untrue : {"nothing can be saved", "built or saved", "nothing that can be saved"})
      EXPECT_EQ(Lowered(box.text).find(untrue), std::string::npos) << box.text;
    // A report may blame the digit table exactly when the technical line points into it, by the
    // words "digit table" or by the table's file name.
    const bool blamesTheTable = Lowered(box.text).find("digit table") != std::string::npos;
    const bool atTheTable = box.details.find("digit table") != std::string::npos ||
                            box.details.find(files::kDigitTableName) != std::string::npos;
    EXPECT_EQ(blamesTheTable, atTheTable) << "only a fault of the digit table is called one: " << box.text;
    // Any plain box that the steps showed before the report must be a finished build's message.
    for (const auto& message : backend.messages) EXPECT_TRUE(message.starts_with(kDone)) << message;
  }
}

// Counts overlapping occurrences too, since each search resumes one byte past the last match. An
// empty piece would loop forever.
std::size_t Count(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

// A field past a double's range would write "nan" into every vertex computed from it; the build
// stops at its line instead, and a save holds the symbols above it.
TEST_F(ProgramFaultsTest, ANumberBeyondADoublesRangeStopsTheBuildAtItsLineAndTheSaveHoldsTheLinesAbove) {
  // The plus lines before and after the faulty line.
  const std::string plus = "1,a,512,30,20,plus,2,0\n";
  folder.Write(files::kDigitTableName, kDigitTable);
  ASSERT_EQ(Open(kHeading + plus).kind, Box::Kind::None);
  ASSERT_EQ(Build().kind, Box::Kind::Plain);
  const std::string plusAlone = RecordsUpTo(Module1::ginc);
  // Every kind with each field its vertices are computed from; the label draws a 1 and a 7.
  const char* const names[] = {"", "", "", "latitude", "longitude", "", "size", "bearing"};
  // For each kind, the fields whose value its vertices are computed from; only these are set past
  // a double's range.
  const struct {
    const char* kind;
    std::vector<std::size_t> fields;
  } uses[] = {{"circle", {3, 4, 6}}, {"square", {3, 4, 6}}, {"triangle", {3, 4, 6}}, {"plus", {3, 4, 6}},
              {"cross", {3, 4, 6}},  {"dot", {3, 4}},       {"arrow", {3, 4, 6, 7}}, {"URN", {3, 4, 6, 7}}};
  // Past the range both ways: 1e309 above the largest double and -1e400 below the most negative.
  for (const std::string text : {"1e309", "-1e400"}) {
    for (const auto& use : uses) {
      for (const std::size_t field : use.fields) {
        // A circle's radius is capped at 180 from above only.
        if (use.kind == std::string("circle") && field == 6 && text == "1e309") continue;
        // Number 17, so the URN kind draws the label with the table's 1 and 7.
        std::vector<std::string> fields{"17", "b", "512", "30", "20", use.kind, "2", "0"};
        fields[field] = text;
        std::string line;
        // Joins the fields with commas, with no comma before the first.
        for (const auto& piece : fields) line += (line.empty() ? "" : ",") + piece;
        SCOPED_TRACE(line);
        // A fresh run for each line, so every save can be compared with plusAlone.
        Module1::Initialize();
        Open(kHeading + plus + line + "\n" + plus);
        const Box build = Build();
        EXPECT_EQ(build.kind, Box::Kind::Warning);
        // The report names the field and quotes its text exactly as written in the line.
        EXPECT_TRUE(build.text.starts_with("Parameter line 3 has the " + std::string(names[field]) + " \"" + text +
                                           "\", a number past the largest"))
            << build.text;
        // The technical line ends with the parameter line where the build stopped.
        EXPECT_TRUE(build.details.ends_with("(parameter line 3)")) << build.details;
        // The save shows no box: the run is below the bound.
        EXPECT_EQ(Save().kind, Box::Kind::None);
        const std::string saved = ReadBytes(SymbolFile());
        EXPECT_EQ(saved, plusAlone);
        // Neither a nan nor an inf from the faulty line reaches the file.
        EXPECT_EQ(saved.find("nan"), std::string::npos);
        EXPECT_EQ(saved.find("inf"), std::string::npos);
      }
    }
  }
}

// Readers reject a file that ends inside a symbol: one that a build stops in is taken back.
TEST_F(ProgramFaultsTest, ASymbolCutShortIsTakenBackSoThatASaveHoldsWholeSymbols) {
  const std::string table = kDigitTable + "1,0,0,3\n2,0,0,3\n2,1,0,2\n1,0.5,0,2\n1,2,3\n";
  folder.Write(files::kDigitTableName, table);
  Open(kHeading + "1,c,512,30,20,circle,2,0\n-12,n,512,30,20,URN,2,30\n3,p,512,30,20,plus,2,0\n");
  const Box build = Build();
  // The fault is named at the table line that holds it.
  EXPECT_TRUE(build.details.ends_with("(digit table line 10)")) << build.details;
  EXPECT_EQ(Save().kind, Box::Kind::None);
  std::string saved = ReadBytes(SymbolFile());
  // One header and one end record: only the circle is saved, and whatever the label had started
  // was taken back.
  EXPECT_EQ(Count(saved, "9999 9999 "), 1U) << saved;
  EXPECT_EQ(Count(saved, "99.0000 99.0000 3\n"), 1U) << saved;
  // The circle was built first and its symbol starts the file.
  EXPECT_TRUE(saved.starts_with("9999 9999  Circle ")) << saved;

  // With the table mended, the next build goes on after the circle.
  folder.Write(files::kDigitTableName, kDigitTable);
  EXPECT_EQ(Build().kind, Box::Kind::Plain);
  EXPECT_EQ(Save().kind, Box::Kind::None);
  saved = ReadBytes(SymbolFile());
  // Four headers and four end records: the kept circle plus the three symbols of the second build,
  // appended after it.
  EXPECT_EQ(Count(saved, "9999 9999 "), 4U) << saved;
  EXPECT_EQ(Count(saved, "99.0000 99.0000 3\n"), 4U) << saved;
}

// At exactly 5000 records nothing more fits, but nothing is past the bound: the report says the run
// can still be saved, and the save writes every record. 8 circles, 31 squares and 460 dots fill
// them; the 461st dot is on line 501, which the open does not keep.
TEST_F(ProgramFaultsTest, ARunWhoseRecordsAreExactlyFullIsToldSoAndSavedWhole) {
  // Write the table before the open; "symbols.dat" is filled with other text so that a save that
  // wrote nothing would show.
  folder.Write(files::kDigitTableName, kDigitTable);
  folder.Write("symbols.dat", kSavedBefore);
  Open(kHeading + Repeated("1,c,512,10,20,circle,40,0\n", 8) + Repeated("2,s,512,10,20,square,2,0\n", 31) +
       Repeated("3,d,512,10,20,dot,2,0\n", 461));
  const Box build = Build();
  // ASSERT because every check below relies on the run being exactly full, not past.
  ASSERT_EQ(Module1::ginc, Module1::kOutputRecordBound);
  EXPECT_EQ(build.kind, Box::Kind::Warning);
  // Exactly full, the report says everything built can be saved.
  EXPECT_NE(build.text.find("the symbols built can still be saved"), std::string::npos) << build.text;
  // That phrase belongs to the passed-bound wording, which this run must not get.
  EXPECT_EQ(build.text.find("saved in this run"), std::string::npos) << build.text;

  // No box: a full run that never passed the bound saves like any other.
  EXPECT_EQ(Save().kind, Box::Kind::None);
  const std::string saved = ReadBytes(SymbolFile());
  EXPECT_EQ(saved, RecordsUpTo(Module1::ginc));
  // Each record is one line ending in a newline.
  EXPECT_EQ(Count(saved, "\n"), 5000U);
  // One header per symbol: 8 + 31 + 460 = 499.
  EXPECT_EQ(Count(saved, "9999 9999 "), 499U);
  // The file ends with a whole symbol's end record.
  EXPECT_TRUE(saved.ends_with("\n99.0000 99.0000 3\n"));
}

// A fault met past the last record leads with the records being full, since a mended line would
// not fit either: 13 circles, 3 plus signs and 61 dots take 4997 records, and the label's second
// glyph point, past a double's range, falls on the 5001st. A save holds the symbols before it.
TEST_F(ProgramFaultsTest, AGlyphFaultPastTheLastRecordIsReportedAsTheRecordsFullAndTheSaveHoldsTheSymbolsBefore) {
  folder.Write(files::kDigitTableName, "1,0,0.25,3\n1,1e309,0.25,2\n");
  const std::string before = kHeading + Repeated("1,big,512,10,20,circle,40,0\n", 13) +
                             Repeated("2,p,512,10,20,plus,2,0\n", 3) + Repeated("3,d,512,10,20,dot,2,0\n", 61);
  // What a save holds for the 77 symbols alone, from a run of its own.
  const std::string alone = SavedByARunOf(before);
  Module1::Initialize();
  Open(before + "1,n,512,30,20,URN,2,0\n");
  const Box build = Build();
  EXPECT_EQ(build.kind, Box::Kind::Warning);
  EXPECT_TRUE(
      build.text.starts_with("A run holds at most 5000 output records, and parameter line 79 did not fit. "
                             "Nothing more can be built in this run, but the symbols built before parameter line 79 "
                             "can still be saved."))
      << build.text;
  EXPECT_NE(build.text.find("Line 2 of the digit table Numbers0_9v3.csv has the north-south coordinate \"1e309\""),
            std::string::npos)
      << build.text;
  // The technical line still names the table's fault, under the report's lead about the full
  // records.
  EXPECT_EQ(build.details, kRuntime +
                               "north-south coordinate \"1e309\" is beyond the range of a double (digit table "
                               "line 2)");
  // Past the bound a save shows a plain box saying which lines the file lacks.
  EXPECT_EQ(Save().kind, Box::Kind::Plain);
  EXPECT_EQ(ReadBytes(SymbolFile()), alone);
}

// Past the records nothing whole is lost: a save writes the whole symbols before the one that did
// not fit, byte for byte what a run that built only those saves, and says which line's symbol and
// those after it the file lacks. A later build, refused, changes nothing a save writes.
TEST_F(ProgramFaultsTest, ARunPastTheRecordsSavesEveryWholeSymbolAndSaysWhichLinesItLacks) {
  // Write the table before the cases' runs.
  folder.Write(files::kDigitTableName, kDigitTable);
  const std::string circle = "1,big,512,10,20,circle,40,0\n";
  const std::string dot = "3,d,512,10,20,dot,2,0\n";
  // 13 circles and 66 dots take 4996 records; 67 dots fill them.
  const std::string upTo4996 = kHeading + Repeated(circle, 13) + Repeated(dot, 66);
  // Each case has the lines whose symbols fit, the line that passes the bound with what follows
  // it, and whether the first build only fills the run. It also gives the records a save then
  // writes and the parameter line reported.
  const struct {
    const char* name;
    std::string whole;    // the lines whose symbols fit
    std::string passing;  // the line whose symbol did not fit, and what follows it
    bool buildTwice;      // the run is exactly full after the first build
    framework::Int32 records;
    framework::Int32 line;
  } cases[] = {
      {"inside a circle", kHeading + Repeated(circle, 13), circle + dot, false, 13 * 364, 15},
      // The label 17 takes 8 records.
      {"inside a number label", upTo4996, "17,n,512,30,20,URN,2,0\n" + dot, false, 4996, 81},
      {"inside a square", upTo4996, "2,s,512,10,20,square,2,0\n", false, 4996, 81},
      {"in a run exactly full, built again", upTo4996 + dot, "", true, 5000, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Saves with a run of its own and resets the arrays, so the next Initialize starts the case
    // clean.
    const std::string alone = SavedByARunOf(c.whole);
    Module1::Initialize();
    Open(c.whole + c.passing);
    Box build = Build();
    if (c.buildTwice) {
      EXPECT_EQ(build.text, kDone + "80");
      EXPECT_EQ(Save().kind, Box::Kind::None);
      EXPECT_EQ(ReadBytes(SymbolFile()), alone);
      build = Build();
    }
    EXPECT_EQ(build.kind, Box::Kind::Warning);
    EXPECT_TRUE(build.text.starts_with("A run holds at most 5000 output records, and parameter line " +
                                       std::to_string(c.line) + " did not fit."))
        << build.text;

    // Each save says how many records it holds and from which line the symbols are missing, and
    // writes the same bytes as the run of the whole lines alone.
    const auto saveAndCheck = [&] {
      const Box save = Save();
      EXPECT_EQ(save.kind, Box::Kind::Plain);
      EXPECT_EQ(save.text, "Symbol file \"" + SymbolFile().string() + "\" holds the " + std::to_string(c.records) +
                               " output records of the symbols built before parameter line " + std::to_string(c.line) +
                               ", whose symbol did not fit in this run's 5000 output records: that line and the lines "
                               "after it are not in the file. To plot them too, restart the program, put them in a "
                               "second parameter file, under a heading line, and build it and save its symbols to a "
                               "second symbol file.");
      EXPECT_EQ(ReadBytes(SymbolFile()), alone);
    };
    saveAndCheck();
    // A build after the bound is passed is refused with a warning and changes nothing a save
    // writes, as the repeated check shows.
    EXPECT_EQ(Build().kind, Box::Kind::Warning);
    saveAndCheck();
  }
}

}  // namespace
