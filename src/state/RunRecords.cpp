/*
 * Judges the run against kOutputRecordBound from ginc alone. It keeps the two numbers noted when a
 * symbol first passes the bound, and builds the report sentences from them. WholeRecords and
 * RecordsPastSentence read that note, so it must be set by NoteRecordsPassed before they are
 * asked. Module1::Initialize resets the note to zero for a fresh run.
 */
#include "state/RunRecords.h"

#include <string>

#include "state/Module1.h"

namespace Module1 {
namespace {

Int32 wholeRecordsWhenPassed = 0;
Int32 lineWhenPassed = 0;

// Wording shared by both passed-bound reports: wentPast says how the bound was passed, and thenDo
// ends the advice after "Save them, then ".
String WallSentence(const String& wentPast, Int32 lineThatDidNotFit, const String& thenDo) {
  return "A run holds at most " + OutputRecords(kOutputRecordBound) + ", and " + wentPast +
         ". Nothing more can be built in this run, but the symbols built before parameter line " +
         std::to_string(lineThatDidNotFit) + " can still be saved. Save them, then " + thenDo;
}

}  // namespace

bool RecordsPast() { return ginc > kOutputRecordBound; }

bool RecordsFull() { return ginc == kOutputRecordBound; }

// Example: ginc 4996 leaves 4; ginc 5000 or 5002 leaves 0, never a negative count.
Int32 RecordsLeft() { return ginc < kOutputRecordBound ? kOutputRecordBound - ginc : 0; }

void NoteRecordsPassed(Int32 wholeRecords, Int32 parameterLine) {
  wholeRecordsWhenPassed = wholeRecords;
  lineWhenPassed = parameterLine;
}

// Example: 13 circles of 364 records each, then a 14th that passes the bound, note 4732, while
// ginc runs on past 5000. A save then writes those 4732 records, not ginc.
Int32 WholeRecords() { return RecordsPast() ? wholeRecordsWhenPassed : ginc; }

Int32 LineThatDidNotFit() { return lineWhenPassed; }

String OutputRecords(Int32 count) {
  return std::to_string(count) + (count == 1 ? " output record" : " output records");
}

String RecordsPassedSentence(Int32 parameterLine, const String& thenDo) {
  return WallSentence("parameter line " + std::to_string(parameterLine) + " did not fit", parameterLine, thenDo);
}

String RecordsPastSentence(const String& andSo) {
  return WallSentence("this one went past them at parameter line " + std::to_string(lineWhenPassed) + andSo,
                      lineWhenPassed, "restart the program to build more.");
}

String RecordsFullSentence(const String& thenDo) {
  return "This run's " + OutputRecords(kOutputRecordBound) +
         " are full: nothing more can be built in it, but the symbols built can still be saved. Save them, then " +
         thenDo;
}

}  // namespace Module1
