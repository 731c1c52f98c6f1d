# Sources of src/serve: the live leaderboard. The rules that need nothing
# but the standard library are in the program's library; the server on
# libmicrohttpd and the real machine's signals and sockets in the server's
# own library, callaway_serve, which only the server program
# (callaway-serve) and the tests link.
list(APPEND CALLAWAY_SOURCES
  src/serve/listen_address.cc
  src/serve/request_host.cc
)
list(APPEND CALLAWAY_TESTS
  src/serve/listen_address_test.cc
  src/serve/request_host_test.cc
)
list(APPEND CALLAWAY_SERVE_SOURCES
  src/serve/response_headers.cc
  src/serve/stop_switch.cc
  src/serve/stop_signals.cc
  src/serve/leaderboard_server.cc
  src/serve/network_notice.cc
  src/serve/journal_follower.cc
  src/serve/live_board.cc
  src/serve/live_page_maker.cc
  src/serve/serve_leaderboard.cc
)
list(APPEND CALLAWAY_COMMAND_TESTS
  src/serve/response_headers_test.cc
  src/serve/leaderboard_server_test.cc
  src/serve/network_notice_test.cc
  src/serve/journal_follower_test.cc
  src/serve/live_board_test.cc
  src/serve/live_page_maker_test.cc
)
