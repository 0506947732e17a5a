#include "files/SymbolFileWriter.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "files/FileFaults.h"
#include "framework/Nil.h"
#include "framework/Runtime.h"
#include "framework/TextOutputStream.h"
#include "state/Module1.h"
#include "state/RunRecords.h"

namespace files {
namespace {

void WriteRecords(const std::shared_ptr<framework::FolderItem>& file) {
  const auto stream = framework::TextOutputStream::Create(file);
  const framework::Int32 count = Module1::WholeRecords();
  const auto& records = framework::NotNil(Module1::gStringArray, "gStringArray");
  for (framework::Int32 index = 1; index <= count; ++index) {
    framework::LoopYield();
    stream->Write(records(index));
  }
  stream->Commit();
}

// Why no file can be made in the folder, where that is known: it, or a folder it would be in, is
// something else, or it is not there. Empty where it is there, or cannot be looked into and may
// be, as the system's reason then says more of it.
framework::String FolderFault(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code unknown;
  const auto type = fs::status(folder, unknown).type();
  if (folder.empty() || type == fs::file_type::none || type == fs::file_type::directory) return {};
  for (fs::path above = folder; !above.empty() && above != above.root_path(); above = above.parent_path()) {
    const auto aboveType = fs::status(above, unknown).type();
    if (aboveType == fs::file_type::not_found) continue;
    if (aboveType != fs::file_type::directory && aboveType != fs::file_type::none)
      return Quoted(framework::FolderItem(above)) + " is a file, not a folder";
    break;
  }
  return "its folder " + Quoted(framework::FolderItem(folder)) + " does not exist";
}

// A save that stops never commits, so a file that was there is as it was, and none is made where
// none was.
framework::String SaveFault(const framework::FolderItem& file, bool existed, const framework::RuntimeException& error) {
  const auto* failure = dynamic_cast<const framework::IOException*>(&error);
  if (failure == nullptr) return {};
  const framework::String fate = existed ? "It is left as it was" : "No file was created";
  if (const framework::String folderFault = FolderFault(file.Path().parent_path()); !folderFault.empty())
    return "Symbol file " + Quoted(file) + " could not be saved: " + folderFault + ". " + fate +
           ", and the symbols built are kept: choose another place, then save again.";
  // The system's numbers for a folder and for a pipe, a device or a socket: no room would help.
  const bool notAFile = failure->ErrorNumber() == EISDIR || failure->ErrorNumber() == ENXIO;
  return "Symbol file " + Quoted(file) + " could not be saved: " + failure->Reason() + ". " + fate +
         ", and the symbols built are kept: " +
         (notAFile ? "choose a file to save to" : "make room or choose another place") + ", then save again.";
}

// Past the records' bound the file holds the whole symbols before the one that did not fit.
framework::String WhatTheFileLacks(const framework::FolderItem& file) {
  if (!Module1::RecordsPast()) return {};
  return "Symbol file " + Quoted(file) + " holds the " + Module1::OutputRecords(Module1::WholeRecords()) +
         " of the symbols built before parameter line " + std::to_string(Module1::LineThatDidNotFit()) +
         ", whose symbol did not fit in this run's " + Module1::OutputRecords(Module1::kOutputRecordBound) +
         ": that line and the lines after it are not in the file. To plot them too, restart the program, put them "
         "in a second parameter file, under a heading line, and build it and save its symbols to a second symbol "
         "file.";
}

}  // namespace

framework::String SaveSymbolFile(const std::shared_ptr<framework::FolderItem>& file) {
  // Before the save makes anything, so that what it made is never taken for what was there.
  const bool existed = file && file->Exists();
  try {
    WriteRecords(file);
  } catch (framework::RuntimeException& error) {
    if (file) error.Explain(SaveFault(*file, existed, error));
    throw;
  }
  return WhatTheFileLacks(*file);
}

}  // namespace files
