# Sources of src/serve: the live leaderboard. The rules that need nothing
# but the standard library are a library of their own, callaway_serve_rules,
# which the command line uses too; the server on cpp-httplib and the real
# machine's signals and sockets are callaway_serve, which only the server
# program (callaway-serve) and the tests link.
callaway_library(serve_rules
SOURCES
  src/serve/request_head_meter.cc
  src/serve/listen_address.cc
TESTS
  src/serve/request_head_meter_test.cc
  src/serve/listen_address_test.cc
)

# cpp-httplib (Debian libcpp-httplib-dev): its pkg-config file gives the
# definitions the library was built with, which its header must see the same
# way. OpenSSL's libcrypto, which it brings along, hashes the pages' inline
# style and script. With them come libssl and brotli: 4 MB more memory in
# every process that links them, so only callaway-serve and the tests link
# this library; `callaway serve` starts that program in its place
# (src/platform/helper_program.h).
find_package(PkgConfig REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(Threads REQUIRED)
callaway_library(serve
LINKS export io journal platform serve_rules storage PkgConfig::HTTPLIB OpenSSL::Crypto
      Threads::Threads
TEST_LINKS program
SOURCES
  src/serve/connection_stream.cc
  src/serve/connection_threads.cc
  src/serve/response_headers.cc
  src/serve/stop_switch.cc
  src/serve/stop_signals.cc
  src/serve/leaderboard_server.cc
  src/serve/network_notice.cc
  src/serve/journal_follower.cc
  src/serve/live_board.cc
  src/serve/live_page_maker.cc
  src/serve/serve_leaderboard.cc
TESTS
  src/serve/connection_threads_test.cc
  src/serve/response_headers_test.cc
  src/serve/leaderboard_server_test.cc
  src/serve/network_notice_test.cc
  src/serve/journal_follower_test.cc
  src/serve/live_board_test.cc
  src/serve/live_page_maker_test.cc
)
