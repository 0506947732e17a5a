/*
 * Defines the flag, false until a parameter-file read sets it.
 */
#include "state/BlankLinesPast.h"

namespace Module1 {

bool gOnlyBlankLinesPast = false;

}  // namespace Module1
