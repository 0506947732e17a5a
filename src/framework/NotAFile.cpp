/*
 * Maps a file type to the words a person reads for a path refused as a file; any type not listed
 * gets the generic phrase.
 */
#include "framework/NotAFile.h"

namespace framework {

const char* NotAFile(std::filesystem::file_type type) {
  using std::filesystem::file_type;
  switch (type) {
    case file_type::fifo: return "Is a named pipe, not a file";
    case file_type::block:
    case file_type::character: return "Is a device, not a file";
    case file_type::socket: return "Is a socket, not a file";
    default: return "Is not a file";
  }
}

}  // namespace framework
