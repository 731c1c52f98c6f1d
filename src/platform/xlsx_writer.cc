#include "platform/xlsx_writer.h"

#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <fstream>
#include <iterator>
#include <string_view>

#include "io/file_errors.h"

namespace {

// The functions of libxlsxwriter this writer calls, by their own types.
struct XlsxLibrary {
  decltype(&workbook_new_opt) newWorkbook = nullptr;
  decltype(&workbook_validate_sheet_name) checkSheetName = nullptr;
  decltype(&workbook_add_worksheet) addWorksheet = nullptr;
  decltype(&workbook_add_format) addFormat = nullptr;
  decltype(&format_set_bold) setBold = nullptr;
  decltype(&format_set_num_format) setNumberFormat = nullptr;
  decltype(&worksheet_write_string) writeString = nullptr;
  decltype(&worksheet_write_number) writeNumber = nullptr;
  decltype(&worksheet_set_column) setColumn = nullptr;
  decltype(&worksheet_freeze_panes) freezePanes = nullptr;
  decltype(&workbook_close) closeWorkbook = nullptr;
  decltype(&lxw_strerror) errorText = nullptr;
  std::string failure;  // why it could not be loaded; empty when it was
};

template <typename Function>
bool resolve(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

XlsxLibrary loadLibrary() {
  XlsxLibrary library;
  void* handle = dlopen(CALLAWAY_XLSXWRITER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    library.failure = std::string("the workbook library cannot be loaded: ") +
                      (why != nullptr ? why : CALLAWAY_XLSXWRITER_LIBRARY);
    return library;
  }
  bool whole = resolve(handle, "workbook_new_opt", library.newWorkbook) &&
               resolve(handle, "workbook_validate_sheet_name", library.checkSheetName) &&
               resolve(handle, "workbook_add_worksheet", library.addWorksheet) &&
               resolve(handle, "workbook_add_format", library.addFormat) &&
               resolve(handle, "format_set_bold", library.setBold) &&
               resolve(handle, "format_set_num_format", library.setNumberFormat) &&
               resolve(handle, "worksheet_write_string", library.writeString) &&
               resolve(handle, "worksheet_write_number", library.writeNumber) &&
               resolve(handle, "worksheet_set_column", library.setColumn) &&
               resolve(handle, "worksheet_freeze_panes", library.freezePanes) &&
               resolve(handle, "workbook_close", library.closeWorkbook) &&
               resolve(handle, "lxw_strerror", library.errorText);
  if (!whole) {
    library.failure = "the workbook library " + std::string(CALLAWAY_XLSXWRITER_LIBRARY) +
                      " lacks a function this program calls";
  }
  // The library stays loaded for the rest of the run, as a linked one would;
  // a second workbook's dlopen finds it loaded, so nothing is kept here.
  return library;
}

std::string temporaryFolder() {
  const char* folder = getenv("TMPDIR");
  return folder != nullptr && folder[0] != '\0' ? folder : "/tmp";
}

// The formats a sheet's cells are written with; nullptr for the general one.
struct CellFormats {
  lxw_format* bold = nullptr;   // the header row
  lxw_format* money = nullptr;  // two decimals
};

// The cells, widths and frozen header of one sheet; the library's first
// error, or LXW_NO_ERROR.
lxw_error writeSheet(const XlsxLibrary& xlsx, lxw_worksheet* sheet, const CellFormats& formats,
                     const WorkbookSheet& data) {
  for (std::size_t c = 0; c < data.columnWidths.size(); ++c) {
    lxw_col_t column = static_cast<lxw_col_t>(c);
    lxw_error error = xlsx.setColumn(sheet, column, column, data.columnWidths[c], nullptr);
    if (error != LXW_NO_ERROR) return error;
  }
  for (std::size_t r = 0; r < data.rows.size(); ++r) {
    for (std::size_t c = 0; c < data.rows[r].size(); ++c) {
      const WorkbookCell& cell = data.rows[r][c];
      lxw_format* format = r == 0 ? formats.bold : cell.money ? formats.money : nullptr;
      lxw_row_t row = static_cast<lxw_row_t>(r);
      lxw_col_t column = static_cast<lxw_col_t>(c);
      lxw_error error = LXW_NO_ERROR;
      if (cell.kind == WorkbookCell::Kind::kNumber) {
        error = xlsx.writeNumber(sheet, row, column, cell.number, format);
      } else if (cell.kind == WorkbookCell::Kind::kText && !cell.text.empty()) {
        error = xlsx.writeString(sheet, row, column, cell.text.c_str(), format);
      }
      if (error != LXW_NO_ERROR) return error;
    }
  }
  xlsx.freezePanes(sheet, 1, 0);
  return LXW_NO_ERROR;
}

}  // namespace

IoStatus xlsxBytes(const Workbook& workbook, std::string& bytes) {
  const XlsxLibrary xlsx = loadLibrary();
  if (!xlsx.failure.empty()) return IoStatus::error(xlsx.failure);

  std::string folder = temporaryFolder();
  std::string path = folder + "/callaway-workbook-XXXXXX";
  int descriptor = mkstemp(path.data());
  if (descriptor < 0) {
    return IoStatus::error(folder + ": " + statusFromErrno(errno, FileAction::kWrite).text());
  }
  close(descriptor);

  lxw_workbook_options options = {};
  options.tmpdir = folder.data();
  // Each row goes to the temporary file as it is written (the rows are
  // written in order), rather than every cell being kept until the end.
  options.constant_memory = LXW_TRUE;
  lxw_workbook* book = xlsx.newWorkbook(path.c_str(), &options);
  lxw_error error = book == nullptr ? LXW_ERROR_MEMORY_MALLOC_FAILED : LXW_NO_ERROR;
  if (book != nullptr) {
    CellFormats formats;
    formats.bold = xlsx.addFormat(book);
    if (formats.bold != nullptr) xlsx.setBold(formats.bold);
    formats.money = xlsx.addFormat(book);
    if (formats.money != nullptr) xlsx.setNumberFormat(formats.money, "0.00");
    for (const WorkbookSheet& data : workbook.sheets) {
      // A name the library refuses gets no sheet; the check says why.
      error = xlsx.checkSheetName(book, data.name.c_str());
      if (error != LXW_NO_ERROR) break;
      lxw_worksheet* sheet = xlsx.addWorksheet(book, data.name.c_str());
      if (sheet == nullptr) {
        error = LXW_ERROR_MEMORY_MALLOC_FAILED;
        break;
      }
      error = writeSheet(xlsx, sheet, formats, data);
      if (error != LXW_NO_ERROR) break;
    }
    // Closing writes the file and frees the workbook, whatever came before.
    lxw_error closed = xlsx.closeWorkbook(book);
    if (error == LXW_NO_ERROR) error = closed;
  }
  IoStatus status = IoStatus::ok();
  if (error != LXW_NO_ERROR) {
    status =
        IoStatus::error(std::string("the workbook could not be written: ") + xlsx.errorText(error));
  } else {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad() || !in.is_open())
      status = IoStatus::error(path + ": " + std::string(kDeviceIoError));
  }
  unlink(path.c_str());
  return status;
}
