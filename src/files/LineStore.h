#pragma once

#include <memory>

#include "framework/TextInputStream.h"
#include "state/Module1.h"

namespace files {

// What to do about a file that could not be read whole: mend it, then build. The build is advised
// only while the run has room; a report past the records' bound leads with that instead.
struct Advice {
  framework::String mend;       // a sentence without its full stop
  framework::String thenBuild;  // completes it, full stop and all
};

// How the report of a file of lines that could not be read whole names it, and what it tells a
// person to do.
struct LinesReported {
  framework::String title;  // the file as the program calls it, such as "Parameter file"
  Advice ifUnreadable;      // after the system's reason
  Advice ifTooManyLines;    // after the line that did not fit
  Advice ifOnlyBlankPast;   // in its place, where every line past the array is blank
};

// Stores every line of the file in the array by the append rule, one loop pass a line. A file
// that cannot be opened or read, or holds more lines than the array, raises explained. Where
// onlyBlankPast is given, a file of more lines than the array is read on to its end, and it tells
// whether every line past the array is blank.
void ReadLinesInto(const std::shared_ptr<framework::FolderItem>& file,
                   const std::shared_ptr<framework::StringArray>& array, framework::Int32& count,
                   const LinesReported& reported, bool* onlyBlankPast = nullptr);

}  // namespace files
