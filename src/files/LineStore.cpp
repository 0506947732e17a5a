#include "files/LineStore.h"

#include "files/FileFaults.h"
#include "framework/Runtime.h"
#include "state/RunRecords.h"

namespace files {
namespace {

using framework::String;

// The file's fault, then what to do as the run's records allow: past their bound nothing mended
// lets this run build, so that leads and the mending follows for the next run; exactly at it, a
// build has no room, but a save still works.
String Advised(const String& fault, const Advice& advice) {
  if (Module1::RecordsPast()) return Module1::RecordsPastSentence() + " " + fault + advice.mend + ".";
  if (Module1::RecordsFull())
    return fault + advice.mend + ". " + Module1::RecordsFullSentence("restart the program to build more.");
  return fault + advice.mend + advice.thenBuild;
}

// The count is raised before its line is read: 0 means the open failed, past the bound the line
// that did not fit.
String LinesFault(const framework::FolderItem& file, const framework::RuntimeException& error,
                  const framework::StringArray& array, framework::Int32 count, const LinesReported& reported,
                  bool onlyBlankPast) {
  const String named = reported.title + " " + Quoted(file);
  if (const auto* failure = dynamic_cast<const framework::IOException*>(&error)) {
    const String how =
        count == 0 ? " could not be opened: " : " could not be read at line " + std::to_string(count) + ": ";
    return Advised(named + how + failure->Reason() + ". ", reported.ifUnreadable);
  }
  if (count <= array.UpperBound()) return {};
  return Advised(named + " has a line " + std::to_string(count) + ", past the " + std::to_string(array.UpperBound()) +
                     " it may hold. ",
                 onlyBlankPast ? reported.ifOnlyBlankPast : reported.ifTooManyLines);
}

// Nothing but spaces and tabs, as an editor's or a spreadsheet's trailing lines are.
bool Blank(const String& line) { return line.find_first_not_of(" \t") == String::npos; }

// Whether every line left is blank. A read that fails counts as a line that is not, so that the
// advice for lines past the array stands.
bool RestBlank(framework::TextInputStream& stream) {
  try {
    while (!stream.Eof()) {
      framework::LoopYield();
      if (!Blank(stream.ReadLine())) return false;
    }
  } catch (const framework::RuntimeException&) {
    return false;
  }
  return true;
}

}  // namespace

void ReadLinesInto(const std::shared_ptr<framework::FolderItem>& file,
                   const std::shared_ptr<framework::StringArray>& array, framework::Int32& count,
                   const LinesReported& reported, bool* onlyBlankPast) {
  if (onlyBlankPast != nullptr) *onlyBlankPast = false;
  std::shared_ptr<framework::TextInputStream> stream;
  // Of the line that did not fit, which its failed store does not keep.
  bool pastLineBlank = false;
  try {
    stream = framework::TextInputStream::Open(file);
    while (!stream->Eof()) {
      framework::LoopYield();
      Module1::Append(array, count, [&] {
        String line = stream->ReadLine();
        if (count > array->UpperBound()) pastLineBlank = Blank(line);
        return line;
      });
    }
  } catch (framework::RuntimeException& error) {
    if (!file || !array) throw;
    const bool tooManyLines =
        count > array->UpperBound() && dynamic_cast<const framework::OutOfBoundsException*>(&error) != nullptr;
    const bool onlyBlank = onlyBlankPast != nullptr && tooManyLines && pastLineBlank && RestBlank(*stream);
    if (onlyBlankPast != nullptr) *onlyBlankPast = onlyBlank;
    error.Explain(LinesFault(*file, error, *array, count, reported, onlyBlank));
    throw;
  }
}

}  // namespace files
