// The outcome of a file or printer operation: success, or one of the fixed
// error texts that the operator sees ("Disk full", "File not found", ...).
#ifndef CALLAWAY_IO_IO_STATUS_H_
#define CALLAWAY_IO_IO_STATUS_H_

#include <string>
#include <string_view>
#include <utility>

class [[nodiscard]] IoStatus {
 public:
  // Success.
  IoStatus() = default;
  static IoStatus ok() { return IoStatus(); }
  // A failure described by one of the error texts of io/file_errors.h.
  static IoStatus error(std::string_view text) { return IoStatus(std::string(text)); }

  bool isOk() const { return text_.empty(); }
  // The error text; empty for success.
  const std::string& text() const { return text_; }

 private:
  explicit IoStatus(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

#endif  // CALLAWAY_IO_IO_STATUS_H_
