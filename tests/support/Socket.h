#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

// A socket bound at the path, that no one listens on: neither a read nor a save may take it for a
// file. Empty where it could not be made.
inline std::filesystem::path Socket(const std::filesystem::path& where) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (where.string().size() >= sizeof(address.sun_path)) return {};
  where.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
  const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound = ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  ::close(descriptor);
  return bound ? where : std::filesystem::path();
}
