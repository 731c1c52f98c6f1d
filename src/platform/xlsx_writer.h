// Writing a workbook as an .xlsx file with libxlsxwriter. The library is
// loaded the first time a workbook is written, not when the program starts:
// with its own libraries (libcrypto among them) it would cost every run of
// the program memory, the interactive day's above all.
#ifndef CALLAWAY_PLATFORM_XLSX_WRITER_H_
#define CALLAWAY_PLATFORM_XLSX_WRITER_H_

#include <string>

#include "io/io_status.h"
#include "io/workbook.h"

// Replaces `bytes` with the .xlsx file of `workbook`: its sheets in order,
// each header row bold and frozen, the columns as wide as columnWidths.
// libxlsxwriter writes into a temporary file of its own (in TMPDIR, or
// /tmp), which is read back and removed. An error text when the library
// cannot be loaded or fails (its own text), or for the temporary file.
IoStatus xlsxBytes(const Workbook& workbook, std::string& bytes);

#endif  // CALLAWAY_PLATFORM_XLSX_WRITER_H_
