/*
 * Joins a file's pieces in memory for a single replaceFile call.
 */
#include "io/devices.h"

#include <new>

#include "io/file_errors.h"

IoStatus FileSystem::replaceFileFromPieces(const std::string& name,
                                           std::span<const std::string_view> pieces) {
  std::string bytes;
  try {
    std::size_t size = 0;
    for (std::string_view piece : pieces) size += piece.size();
    // With the sum reserved, the appends below never reallocate.
    bytes.reserve(size);
    for (std::string_view piece : pieces) bytes.append(piece);
  } catch (const std::bad_alloc&) {
    // replaceFile has not run yet, so the earlier file stands.
    return IoStatus::error(kOutOfMemory);
  }
  return replaceFile(name, bytes);
}
