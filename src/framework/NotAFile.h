#pragma once

#include <filesystem>

namespace framework {

// Why a path that is there, and neither a regular file nor a folder, is refused as a file, in the
// words a person reads; the read and the save refuse it alike, with ENXIO. The system's own text
// for ENXIO, "No such device or address", reads as if the file were missing.
const char* NotAFile(std::filesystem::file_type type);

}  // namespace framework
