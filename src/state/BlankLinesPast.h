#pragma once

// Whether the parameter file last read holds lines past those gSymbolParameters can, and every
// one of them is blank, so that they need no second file. Set by each read.
namespace Module1 {

extern bool gOnlyBlankLinesPast;

}  // namespace Module1
