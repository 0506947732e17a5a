/*
 * Owns the run's three string arrays and their counts. Initialize makes each array empty at its
 * bound, zeroes the counts and clears the note of a passed record bound. Finalize drops all three
 * arrays. TakeBack blanks an array's slots above a kept count and lowers the count to it, so that
 * a partly built symbol leaves nothing behind.
 */
#include "state/Module1.h"

#include <algorithm>

#include "state/RunRecords.h"

namespace Module1 {

std::shared_ptr<StringArray> gStringArray;
Int32 ginc = 0;
std::shared_ptr<StringArray> gSymbolParameters;
Int32 total = 0;
std::shared_ptr<StringArray> gNumbers;
Int32 gNumTotal = 0;

void Initialize() {
  gStringArray = std::make_shared<StringArray>(kOutputRecordBound);
  ginc = 0;
  gSymbolParameters = std::make_shared<StringArray>(kParameterLineBound);
  total = 0;
  gNumbers = std::make_shared<StringArray>(kDigitTableBound);
  gNumTotal = 0;
  NoteRecordsPassed(0, 0);
}

void Finalize() {
  // Each global is emptied before its array is released, so nothing reached from a release can
  // find a half-freed array.
  for (auto* global : {&gStringArray, &gSymbolParameters, &gNumbers}) {
    auto held = std::move(*global);
    *global = nullptr;
    held.reset();
  }
}

void TakeBack(const std::shared_ptr<StringArray>& array, Int32& count, Int32 kept) {
  StringArray& target = framework::NotNil(array, "the array");
  // Clamped to the array's upper bound because a count can run past it, as ginc does once a build
  // passes the output records. Example: count 5002 and bound 5000 blank only slots kept+1 to 5000.
  const Int32 last = std::min(count, target.UpperBound());
  for (Int32 index = kept + 1; index <= last; ++index) target.Store(index, {});
  count = kept;
}

}  // namespace Module1
