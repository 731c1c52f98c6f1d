#include "serve/request_head_meter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The verdict after `bytes`, and how many of them were counted before it
// was reached.
struct Metered {
  HeadVerdict verdict;
  std::size_t counted;
};

Metered meter(const std::string& bytes) {
  RequestHeadMeter m;
  std::size_t counted = 0;
  for (char byte : bytes) {
    if (m.add(byte) != HeadVerdict::kReading) return Metered{m.verdict(), counted};
    ++counted;
  }
  return Metered{m.verdict(), counted};
}

std::string requestLineOf(std::size_t bytes) {
  // "GET /aaa... HTTP/1.1\r\n" of exactly `bytes` bytes.
  std::string tail = " HTTP/1.1\r\n";
  return "GET /" + std::string(bytes - 5 - tail.size(), 'a') + tail;
}

std::string fieldsOf(std::size_t bytes) {
  // One header field and the empty line, exactly `bytes` bytes in all.
  return "X: " + std::string(bytes - 7, 'v') + "\r\n\r\n";
}

TEST(RequestHeadMeterTest, BoundsTheRequestLineAndTheFields) {
  ASSERT_EQ(8192u, requestLineOf(8192).size());
  ASSERT_EQ(8192u, fieldsOf(8192).size());
  ASSERT_EQ(8193u, fieldsOf(8193).size());
  struct Case {
    std::string bytes;
    HeadVerdict verdict;
  } cases[] = {
      {"GET / HTTP/1.1\r\nHost: a\r\n\r\n", HeadVerdict::kComplete},
      {"GET / HTTP/1.1\r\n\r\n", HeadVerdict::kComplete},
      {"GET / HTTP/1.0\n\n", HeadVerdict::kComplete},
      {"GET / HTTP/1.1\r\nHost: a\r\n", HeadVerdict::kReading},
      {"GET / HTTP/1.1\r\nHost: a\r\n\r", HeadVerdict::kReading},
      // A lone "\r" in a field is part of the line, not its end.
      {"GET / HTTP/1.1\r\nA: \r\r\n\r\n", HeadVerdict::kComplete},
      {requestLineOf(8192) + "\r\n", HeadVerdict::kComplete},
      {requestLineOf(8193) + "\r\n", HeadVerdict::kRequestLineTooLong},
      {std::string(100000, 'a'), HeadVerdict::kRequestLineTooLong},
      {"GET / HTTP/1.1\r\n" + fieldsOf(8192), HeadVerdict::kComplete},
      {"GET / HTTP/1.1\r\n" + fieldsOf(8193), HeadVerdict::kHeaderTooLong},
      // One field as long as the whole allowance, and a flood of short ones.
      {"GET / HTTP/1.1\r\nX: " + std::string(9000, 'v') + "\r\n\r\n", HeadVerdict::kHeaderTooLong},
      {"GET / HTTP/1.1\r\n" +
           [] {
             std::string flood;
             for (int i = 0; i < 5000; ++i) flood += "A: b\r\n";
             return flood + "\r\n";
           }(),
       HeadVerdict::kHeaderTooLong},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.verdict, meter(c.bytes).verdict) << c.bytes.substr(0, 60);
  }
}

TEST(RequestHeadMeterTest, StopsCountingAtTheVerdict) {
  // The refusal comes at the first byte beyond the allowance, so no more
  // than the allowance is ever taken; the end of the head stops the count
  // before any body or next request.
  EXPECT_EQ(8192u, meter(std::string(20000, 'a')).counted);
  std::string head = "GET / HTTP/1.1\r\n\r\n";
  Metered done = meter(head + "GET /tv HTTP/1.1\r\n");
  EXPECT_EQ(HeadVerdict::kComplete, done.verdict);
  EXPECT_EQ(head.size() - 1, done.counted);

  RequestHeadMeter m;
  for (char byte : std::string(9000, 'a')) m.add(byte);
  ASSERT_EQ(HeadVerdict::kRequestLineTooLong, m.verdict());
  m.reset();
  for (char byte : head) m.add(byte);
  EXPECT_EQ(HeadVerdict::kComplete, m.verdict());
}

}  // namespace
