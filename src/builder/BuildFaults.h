#pragma once

#include "builder/SymbolLine.h"
#include "framework/Exceptions.h"

// The sentences that lead the report of a build that stopped, each chosen by the condition the
// build was left in; empty when it is none of those a person can act on.
namespace builder {

// At a parameter line: a line past those the file's read kept, a line of too few fields, a run
// whose output records are full, or a number no record can hold. A run past the records' bound is
// told so first, whatever else is wrong, and that the symbols before the one that did not fit can
// be saved; one exactly at it is told that what it built can be saved, and no advice builds more
// in it.
String ParameterLineFault(const BuildContext& context, Int32 line, const framework::RuntimeException& error);

// At a line of the digit table, while the context's parameter line is built: a line of too few
// fields, or a coordinate no record can hold.
String DigitTableLineFault(const BuildContext& context, const framework::StringArray& table, Int32 line,
                           const framework::RuntimeException& error);

}  // namespace builder
