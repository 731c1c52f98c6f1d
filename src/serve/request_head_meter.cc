#include "serve/request_head_meter.h"

HeadVerdict RequestHeadMeter::add(char byte) {
  if (verdict_ != HeadVerdict::kReading) return verdict_;
  if (inRequestLine_) {
    if (++requestLineBytes_ > kMaxRequestLine) {
      verdict_ = HeadVerdict::kRequestLineTooLong;
    } else if (byte == '\n') {
      inRequestLine_ = false;
    }
    return verdict_;
  }
  if (++headerBytes_ > kMaxHeader) {
    verdict_ = HeadVerdict::kHeaderTooLong;
    return verdict_;
  }
  if (byte == '\n') {
    // A line that held nothing but its line end is the end of the head.
    if (lineBytes_ == 0 || (lineBytes_ == 1 && previous_ == '\r')) {
      verdict_ = HeadVerdict::kComplete;
    }
    lineBytes_ = 0;
  } else {
    ++lineBytes_;
  }
  previous_ = byte;
  return verdict_;
}
