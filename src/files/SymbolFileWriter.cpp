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
  const framework::Int32 count = Module1::ginc;
  const auto& records = framework::NotNil(Module1::gStringArray, "gStringArray");
  for (framework::Int32 index = 1; index <= count; ++index) {
    framework::LoopYield();
    stream->Write(records(index));
  }
  stream->Commit();
}

// False only where the folder is known not to be one: a folder that cannot be looked into may
// still be there, and the system's reason says more of it.
bool FolderThere(const std::filesystem::path& folder) {
  std::error_code unknown;
  const auto type = std::filesystem::status(folder, unknown).type();
  return type == std::filesystem::file_type::none || type == std::filesystem::file_type::directory;
}

// A save that stops never commits, so a file that was there is as it was, and none is made where
// none was.
framework::String SaveFault(const framework::FolderItem& file, bool existed, const framework::RuntimeException& error) {
  // Past the records' bound no save of the run can succeed, whatever the file chosen.
  if (Module1::RecordsPast()) {
    const framework::String fate = existed ? "symbol file " + Quoted(file) + " is left as it was"
                                           : "no symbol file " + Quoted(file) + " was created";
    return "A run holds at most " + Module1::OutputRecords(Module1::kOutputRecordBound) +
           ", and this one went past them, so nothing can be saved in it: " + fate +
           ". Restart the program to start afresh, and build fewer symbols in a run.";
  }
  if (const auto* failure = dynamic_cast<const framework::IOException*>(&error)) {
    const framework::String fate = existed ? "It is left as it was" : "No file was created";
    if (const auto folder = file.Path().parent_path(); !folder.empty() && !FolderThere(folder))
      return "Symbol file " + Quoted(file) + " could not be saved: its folder " +
             Quoted(framework::FolderItem(folder)) + " does not exist. " + fate +
             ", and the symbols built are kept: choose another place, then save again.";
    // The system's numbers for a folder and for a pipe, a device or a socket: no room would help.
    const bool notAFile = failure->ErrorNumber() == EISDIR || failure->ErrorNumber() == ENXIO;
    return "Symbol file " + Quoted(file) + " could not be saved: " + failure->Reason() + ". " + fate +
           ", and the symbols built are kept: " +
           (notAFile ? "choose a file to save to" : "make room or choose another place") + ", then save again.";
  }
  return {};
}

}  // namespace

void SaveSymbolFile(const std::shared_ptr<framework::FolderItem>& file) {
  // Before the save makes anything, so that what it made is never taken for what was there.
  const bool existed = file && file->Exists();
  try {
    WriteRecords(file);
  } catch (framework::RuntimeException& error) {
    if (file) error.Explain(SaveFault(*file, existed, error));
    throw;
  }
}

}  // namespace files
