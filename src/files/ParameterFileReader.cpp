/*
 * Loads the parameter file into the symbol parameter array and gives ReadLinesInto the advice for
 * three faults: a file it cannot read, too many lines, or only blank lines past the array, a case
 * it records in gOnlyBlankLinesPast.
 */
#include "files/ParameterFileReader.h"

#include "files/LineStore.h"
#include "state/BlankLinesPast.h"

namespace files {

void ReadParameterFile(const std::shared_ptr<framework::FolderItem>& file) {
  const framework::String bound = std::to_string(Module1::kParameterLineBound);
  const framework::String built =
      "Only its first " + bound + " lines are read, so a build makes the symbols of lines 2 to " + bound;
  // A second file built in this run may not fit in the records left, and the build stops there.
  const LinesReported reported{
      "Parameter file",
      {"Open a file that can be read", " before you build."},
      {built + "; put the lines after " + bound + " in a second file, under a heading line",
       ", and open and build it after this one. The build's report says how many output records the run has left; "
       "if the second file's symbols need more, build it in a run of its own, after a restart, and save them to a "
       "second symbol file."},
      {built + "; the lines past " + bound + " are blank, so nothing more needs building", "."}};
  // Zeroed first because ReadLinesInto raises the count before each line, so a fault names the
  // failing line and 0 means the open failed.
  Module1::total = 0;
  ReadLinesInto(file, Module1::gSymbolParameters, Module1::total, reported, &Module1::gOnlyBlankLinesPast);
}

}  // namespace files
