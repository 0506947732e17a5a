#pragma once

#include <memory>

#include "framework/FolderItem.h"

namespace files {

// Every output record of the run's whole symbols, unchanged, to the file: past the records' bound,
// those before the symbol that did not fit. The file is replaced only when every record was
// written; a save that raises leaves it as it was, or absent, and says so to a person. What is
// there and no regular file, as a pipe or a device, is refused before anything is written.
// Returns what a person must be told of the file saved: empty but past the bound, where it names
// the symbols the file lacks.
framework::String SaveSymbolFile(const std::shared_ptr<framework::FolderItem>& file);

}  // namespace files
