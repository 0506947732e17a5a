#include "builder/BuildFaults.h"

#include "builder/UnusableNumber.h"
#include "framework/Text.h"
#include "state/BlankLinesPast.h"
#include "state/Module1.h"
#include "state/RunRecords.h"

namespace builder {
namespace {

using framework::Str;

constexpr Int32 kParameterFields = 8;
constexpr Int32 kDigitTableFields = 4;

// Mending the line and building again would add the symbols above it a second time.
constexpr const char* kMendAndRestart =
    " The symbols above it are built; to build the whole file, mend the line and restart the program first, as each "
    "build adds to the records of this run.";

constexpr const char* kMendTheTable =
    " The build stopped at a number label, with the symbols above it built; mend the table, then restart the program "
    "and build again.";

using Cause = UnusableNumberException::Cause;

String HasTheField(const UnusableNumberException& error) {
  return " has the " + error.Field() + " \"" + error.Text() + "\"";
}

String Unusable(const UnusableNumberException& error) {
  switch (error.Why()) {
    case Cause::BeyondRange:
      return HasTheField(error) + ", a number past the largest that a symbol can be built with (about 1.8e308).";
    case Cause::VertexOverflow:
      return " describes a symbol whose outline cannot be computed: its latitude, longitude, size or bearing, or for "
             "a number label the coordinates of its glyphs, are so large that a vertex comes out past the largest "
             "number there is.";
    case Cause::PlateIdNotWhole:
      return HasTheField(error) +
             ", which is not a whole number; a plate ID is a whole number from 100 to 999, which a symbol file holds "
             "as its three digits.";
  }
  return {};
}

String Holds(bool blank, Int32 fields) {
  if (blank) return " is blank";
  return " has " + Str(fields) + (fields == 1 ? " field" : " fields");
}

// Once the records are past their bound, nothing mended lets this run build again, so that
// leads; a fault of a line met there follows, as a second thing to mend before the next run. The
// build that passes the bound does so at the line it stopped at, which a fault of the digit table
// met there is told of before the symbol's records are looked at.
String WallFirst(const BuildContext& context, Int32 parameterLine, const String& lineFault) {
  String sentence =
      context.startedPastTheBound
          ? Module1::RecordsPastSentence(" of an earlier build, so this build stopped at its parameter line " +
                                         Str(parameterLine))
          : Module1::RecordsPassedSentence(parameterLine,
                                           "restart the program, put that line and the lines after it in a second "
                                           "file, under a heading line, and build it and save its symbols to a "
                                           "second symbol file.");
  if (!lineFault.empty()) sentence += " " + lineFault + " Mend that line too before building again.";
  return sentence;
}

// The rest of the file, built in this run, can pass the records' bound, where the build stops at
// the symbol that does not fit.
String RecordsLeftForIt() {
  return " This run has " + Module1::OutputRecords(Module1::RecordsLeft()) +
         " left; a build stops at the first symbol that does not fit in them. If its symbols need more, build it in "
         "a run of its own, after a restart, and save them to a second symbol file.";
}

// What is wrong with the line itself, or nothing.
String ParameterLineContent(const BuildContext& context, Int32 line, const framework::RuntimeException& error) {
  const String named = "Parameter line " + Str(line);
  // The read splits the line before it takes a field, so the split held is this line's.
  const Int32 fields = context.fields.UpperBound() + 1;
  if (fields < kParameterFields)
    return named + Holds(fields == 1 && context.fields(0).empty(), fields) + "; a symbol needs " +
           Str(kParameterFields) + " fields: number, description, plate ID, latitude, longitude, kind, size, bearing.";
  if (const auto* unusable = dynamic_cast<const UnusableNumberException*>(&error)) return named + Unusable(*unusable);
  return {};
}

String DigitTableLineContent(const framework::StringArray& table, Int32 line,
                             const framework::RuntimeException& error) {
  if (line > table.UpperBound()) return {};
  String fault;
  const auto* unusable = dynamic_cast<const UnusableNumberException*>(&error);
  if (unusable != nullptr && unusable->Why() == Cause::BeyondRange) {
    fault = Unusable(*unusable);
  } else {
    const String& text = table(line);
    const Int32 fields = framework::Split(text, ",").UpperBound() + 1;
    if (fields >= kDigitTableFields) return {};
    fault = Holds(text.empty(), fields) + "; each line needs " + Str(kDigitTableFields) +
            " fields: digit, north-south, east-west, pen code.";
  }
  return "Line " + Str(line) + " of the digit table " + Module1::kDigitTableName + fault;
}

}  // namespace

String ParameterLineFault(const BuildContext& context, Int32 line, const framework::RuntimeException& error) {
  if (line > Module1::kParameterLineBound) {
    // Advice to build the rest from a second file would not hold in a run that can build nothing.
    if (Module1::RecordsPast()) return WallFirst(context, line, {});
    const String bound = Str(Module1::kParameterLineBound);
    const String notRead = "Parameter line " + Str(line) + " was not read: only the first " + bound +
                           " lines of a parameter file are, so lines 2 to " + bound + " are built. ";
    if (Module1::gOnlyBlankLinesPast)
      return notRead + "The lines past " + bound + " are blank, so nothing more needs building.";
    if (Module1::RecordsFull())
      return notRead + Module1::RecordsFullSentence("restart the program, put the lines after " + bound +
                                                    " in a second file, under a heading line, and build it and save "
                                                    "its symbols to a second symbol file.");
    return notRead + "Put the lines after " + bound +
           " in a second file, under a heading line, and open and build it too; a save writes the symbols of both." +
           RecordsLeftForIt();
  }
  const String fault = ParameterLineContent(context, line, error);
  if (Module1::RecordsPast()) return WallFirst(context, line, fault);
  if (fault.empty()) return fault;
  // Built whole again, the file may pass the bound at this line: what is built is saved, and the
  // rest built apart.
  if (Module1::RecordsFull())
    return fault + " The symbols above it are built. " +
           Module1::RecordsFullSentence(
               "mend the line, restart the program, and build it and the lines after it from "
               "a second file, under a heading line, saving them to a second symbol file.");
  return fault + kMendAndRestart;
}

String DigitTableLineFault(const BuildContext& context, const framework::StringArray& table, Int32 line,
                           const framework::RuntimeException& error) {
  const String fault = DigitTableLineContent(table, line, error);
  if (fault.empty()) return fault;
  // Not past the bound, the label is taken back to where it started, short of the bound: there is
  // room left, and the restart the advice asks for empties the records anyway.
  return Module1::RecordsPast() ? WallFirst(context, context.parameterLine, fault) : fault + kMendTheTable;
}

}  // namespace builder
