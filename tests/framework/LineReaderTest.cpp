/*
 * Checks how text is split into lines and how text files are opened. A source that hands out bytes
 * in small pieces must give the same lines for every chunk size, so no line-end or byte-order-mark
 * rule can depend on where a read stops. A source that throws on its second call shows that a read
 * error surfaces on the ReadLine after the good line. TextInputStream must return a 10 MiB line
 * whole. A failed open must raise an IOException carrying the errno, the quoted path and a reason
 * naming what the path is, with the same code left on the FolderItem.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/LineReader.h"
#include "framework/TextInputStream.h"
#include "support/Socket.h"
#include "support/TempFolder.h"

namespace {

using Lines = std::vector<std::string>;

// Hands out the bytes in chunks of at most chunkSize, to show that no line rule depends on
// where a read ends.
framework::LineReader::Source ChunkedSource(std::string bytes, std::size_t chunkSize) {
  // The lambda owns the bytes and keeps offset as mutable state between calls, so each call
  // resumes where the last one stopped.
  return [bytes = std::move(bytes), chunkSize, offset = std::size_t{0}](char* buffer, std::size_t capacity) mutable {
    // With 10 bytes, chunk 3 and capacity 4, the calls return 3, 3, 3, 1, then 0. The remainder
    // term keeps offset from passing the end, so the subtraction never wraps.
    const std::size_t count = std::min({chunkSize, capacity, bytes.size() - offset});
    std::memcpy(buffer, bytes.data() + offset, count);
    offset += count;
    return count;
  };
}

Lines ReadAll(const std::string& bytes, std::size_t chunkSize) {
  framework::LineReader reader(ChunkedSource(bytes, chunkSize), 4);
  Lines lines;
  while (!reader.AtEnd()) lines.push_back(reader.ReadLine());
  return lines;
}

TEST(LineReaderTest, LineEndsAndByteOrderMark) {
  const struct {
    const char* name;
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"empty", "", {}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"lone CR", "a\rb\r", {"a", "b"}},
      {"mixed", "a\r\n\nb\rc", {"a", "", "b", "c"}},
      {"no final line end", "a\nb", {"a", "b"}},
      {"CR then LF is one end, LF then CR two", "a\n\rb", {"a", "", "b"}},
      {"blank lines kept", "\n\n", {"", ""}},
      {"byte-order mark dropped", "\xEF\xBB\xBFx,1\n", {"x,1"}},
      {"only a byte-order mark", "\xEF\xBB\xBF", {}},
      {"partial mark is data", "\xEF\xBBz\n", {"\xEF\xBBz"}},
      {"mark later in the file is data",
       "a\n\xEF\xBB\xBF"
       "b",
       {"a",
        "\xEF\xBB\xBF"
        "b"}},
      {"binary bytes pass through", std::string("\0\xFF\x01\n", 4), {std::string("\0\xFF\x01", 3)}},
  };
  for (const auto& c : cases) {
    // Chunk 1 puts the CR and LF of "a\r\nb" into separate reads, and splits the three-byte mark
    // across three reads, yet the expected lines stay the same.
    for (std::size_t chunk : {1u, 2u, 3u, 64u})
      EXPECT_EQ(ReadAll(c.bytes, chunk), c.lines) << c.name << ", chunk " << chunk;
  }
}

TEST(LineReaderTest, AReadErrorIsRaisedByTheNextReadLine) {
  int calls = 0;
  // The source ignores capacity. Its first call fills one whole line, and every later call throws.
  framework::LineReader reader([&](char* buffer, std::size_t) -> std::size_t {
    if (++calls == 1) {
      std::memcpy(buffer, "ok\n", 3);
      return 3;
    }
    throw framework::IOException(EIO, "disk gone");
  });
  ASSERT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.ReadLine(), "ok");
  // After the good line, AtEnd still reports more to read and does not throw. Only the next
  // ReadLine raises the failure.
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_THROW(reader.ReadLine(), framework::IOException);
}

TEST(TextInputStreamTest, ReadsALongLineWhole) {
  TempFolder folder;
  // The line ends in CR LF and "end" has no line end, so both the length and the last unterminated
  // line are covered.
  const std::string longLine(10 * 1024 * 1024, 'x');
  const auto file = std::make_shared<framework::FolderItem>(folder.Write("long.txt", longLine + "\r\nend"));
  auto stream = framework::TextInputStream::Open(file);
  EXPECT_EQ(stream->ReadLine(), longLine);
  EXPECT_EQ(stream->ReadLine(), "end");
  EXPECT_TRUE(stream->Eof());
}

// What is there and no regular file is named for what it is, never by the system's text for
// ENXIO, which reads as if nothing were there; a folder keeps the system's own.
TEST(TextInputStreamTest, FilesThatCannotBeOpened) {
  TempFolder folder;
  const struct {
    const char* name;
    std::filesystem::path path;
    int error;
    const char* reason;
  } cases[] = {
      {"missing", folder.Path() / "absent.txt", ENOENT, "No such file or directory"},
      {"a folder", folder.Path(), EISDIR, "Is a directory"},
      {"a pipe with no writer", folder.Path() / "pipe", ENXIO, "Is a named pipe, not a file"},
      {"a device", "/dev/zero", ENXIO, "Is a device, not a file"},
      {"the null device", "/dev/null", ENXIO, "Is a device, not a file"},
      {"a socket", folder.Path() / "socket", ENXIO, "Is a socket, not a file"},
      {"a link to a socket", folder.Path() / "to-socket", ENXIO, "Is a socket, not a file"},
  };
  // The pipe, socket and link are made only after the table, which holds just their paths. The
  // pipe has no writer.
  ASSERT_EQ(::mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
  ASSERT_FALSE(Socket(folder.Path() / "socket").empty());
  // The socket's reason is expected through the link as well, so the type is taken from the link's
  // target.
  std::filesystem::create_symlink(folder.Path() / "socket", folder.Path() / "to-socket");
  for (const auto& c : cases) {
    const auto file = std::make_shared<framework::FolderItem>(c.path);
    try {
      framework::TextInputStream::Open(file);
      ADD_FAILURE() << c.name;
    } catch (const framework::IOException& error) {
      EXPECT_EQ(error.ErrorNumber(), c.error) << c.name;
      EXPECT_EQ(file->LastErrorCode(), c.error) << c.name;
      EXPECT_NE(std::string(error.what()).find(c.path.string()), std::string::npos) << c.name;
      EXPECT_EQ(error.Reason(), c.reason) << c.name;
      EXPECT_EQ(std::string(error.what()), "cannot open \"" + c.path.string() + "\": " + c.reason) << c.name;
    }
  }
  // A null file raises NilObjectException, not IOException.
  EXPECT_THROW(framework::TextInputStream::Open(nullptr), framework::NilObjectException);
}

}  // namespace
