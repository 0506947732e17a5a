#pragma once

#include "framework/Types.h"

// Where the run stands against the output records' bound, which only a restart lifts, and what a
// report says of it, so that its advice works in the state the run is in.
namespace Module1 {

using framework::Int32;
using framework::String;

// Past the bound nothing can be built or saved; exactly at it, nothing more fits but all can be
// saved.
bool RecordsPast();
bool RecordsFull();
// 0 once full or past.
Int32 RecordsLeft();

// Leads a report past the bound, after what went past it ("parameter line 15 did not fit").
String RecordsPastSentence(const String& wentPast);
// Replaces advice to build more in a run exactly full; thenDo follows "Save them, then ".
String RecordsFullSentence(const String& thenDo);
// "1 output record", "5000 output records".
String OutputRecords(Int32 count);

}  // namespace Module1
