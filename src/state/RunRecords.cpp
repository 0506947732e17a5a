#include "state/RunRecords.h"

#include <string>

#include "state/Module1.h"

namespace Module1 {

bool RecordsPast() { return ginc > kOutputRecordBound; }

bool RecordsFull() { return ginc == kOutputRecordBound; }

Int32 RecordsLeft() { return ginc < kOutputRecordBound ? kOutputRecordBound - ginc : 0; }

String OutputRecords(Int32 count) {
  return std::to_string(count) + (count == 1 ? " output record" : " output records");
}

String RecordsPastSentence(const String& wentPast) {
  return "A run holds at most " + OutputRecords(kOutputRecordBound) + ", and " + wentPast +
         ". Nothing more can be built or saved in this run; restart the program to start afresh, and build fewer "
         "symbols in a run.";
}

String RecordsFullSentence(const String& thenDo) {
  return "This run's " + OutputRecords(kOutputRecordBound) +
         " are full: nothing more can be built in it, but the symbols built can still be saved. Save them, then " +
         thenDo;
}

}  // namespace Module1
