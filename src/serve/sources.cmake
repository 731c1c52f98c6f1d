# Sources of src/serve: the live leaderboard. The rules that need nothing
# but the standard library are a library of their own, callaway_serve_rules,
# which the command line uses too; the server on libmicrohttpd and the real
# machine's signals and sockets are callaway_serve, which only the server
# program (callaway-serve) and the tests link.
callaway_library(serve_rules
SOURCES
  src/serve/listen_address.cc
  src/serve/request_host.cc
TESTS
  src/serve/listen_address_test.cc
  src/serve/request_host_test.cc
)

# GNU libmicrohttpd (Debian libmicrohttpd-dev): one event loop for every
# connection, with limits per address, time limits and a memory limit per
# connection of its own; the version checked here is the first with every
# option used. OpenSSL's libcrypto hashes the pages' inline style and
# script. They cost every process that links them memory, so only
# callaway-serve and the tests link this library; `callaway serve` starts
# that program in its place (src/platform/helper_program.h).
find_package(PkgConfig REQUIRED)
pkg_check_modules(MICROHTTPD REQUIRED IMPORTED_TARGET libmicrohttpd>=0.9.75)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(Threads REQUIRED)
# libqrencode (Debian libqrencode-dev): the board's address as a QR code on
# the television.
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
callaway_library(serve
LINKS export io journal platform prizes serve_rules storage PkgConfig::MICROHTTPD OpenSSL::Crypto
      PkgConfig::QRENCODE Threads::Threads
TEST_LINKS program
SOURCES
  src/serve/response_headers.cc
  src/serve/stop_switch.cc
  src/serve/stop_signals.cc
  src/serve/leaderboard_server.cc
  src/serve/network_notice.cc
  src/serve/journal_follower.cc
  src/serve/live_board.cc
  src/serve/live_page_maker.cc
  src/serve/qr_code.cc
  src/serve/serve_leaderboard.cc
  src/serve/terms_file.cc
TESTS
  src/serve/response_headers_test.cc
  src/serve/leaderboard_server_test.cc
  src/serve/network_notice_test.cc
  src/serve/journal_follower_test.cc
  src/serve/live_board_test.cc
  src/serve/live_page_maker_test.cc
  src/serve/qr_code_test.cc
  src/serve/terms_file_test.cc
)
