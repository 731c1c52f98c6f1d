// The listing of the current directory that the file list and retrieve show.
#ifndef CALLAWAY_IO_DIRECTORY_LISTING_H_
#define CALLAWAY_IO_DIRECTORY_LISTING_H_

#include <string>
#include <string_view>

#include "io/devices.h"
#include "io/io_status.h"
#include "io/output_device.h"

// One entry of the listing: the name part padded to 8, the extension with
// its dot padded to 4, then "<DIR> " or 6 blanks (18 characters). A name
// that does not fit 8 + 4 is shown whole in a name column widened by whole
// 18-column units. Control characters in a name are shown as "?".
std::string directoryEntryText(const DirectoryEntry& entry);

// Writes on the screen the directory's path, its entries (a line ended
// after each entry that ends in column 62 or later, and after the last)
// and the free bytes followed by "Bytes free". Returns the file system's
// error, with nothing written, or "File not found" after the path line
// when the directory holds no entry to show.
IoStatus listDirectory(OutputDevice& screen, FileSystem& files);

#endif  // CALLAWAY_IO_DIRECTORY_LISTING_H_
