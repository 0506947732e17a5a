#pragma once

#include "framework/Types.h"

// Where the run stands against the output records' bound, which only a restart lifts, and what a
// report says of it, so that its advice works in the state the run is in.
namespace Module1 {

using framework::Int32;
using framework::String;

// Past the bound nothing more can be built, but the whole symbols before the one that did not fit
// can be saved; exactly at it, nothing more fits but all can be saved.
bool RecordsPast();
bool RecordsFull();
// 0 once full or past.
Int32 RecordsLeft();

// Noted by the build whose symbol passes the bound, which happens once in a run: the records of
// the whole symbols before it, and its parameter line.
void NoteRecordsPassed(Int32 wholeRecords, Int32 parameterLine);
// The records a save writes: all of them, or past the bound those of the whole symbols.
Int32 WholeRecords();
// The parameter line whose symbol passed the bound; only past it.
Int32 LineThatDidNotFit();

// Leads the report of the build whose symbol at the parameter line passed the bound; thenDo
// follows "Save them, then ".
String RecordsPassedSentence(Int32 parameterLine, const String& thenDo);
// Leads every later report past the bound; andSo follows the line whose symbol passed it.
String RecordsPastSentence(const String& andSo = {});
// Replaces advice to build more in a run exactly full; thenDo follows "Save them, then ".
String RecordsFullSentence(const String& thenDo);
// "1 output record", "5000 output records".
String OutputRecords(Int32 count);

}  // namespace Module1
