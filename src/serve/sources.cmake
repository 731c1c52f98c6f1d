# Sources of src/serve: the live leaderboard's HTTP server (cpp-httplib).
list(APPEND CALLAWAY_SOURCES
  src/serve/request_head_meter.cc
  src/serve/connection_stream.cc
  src/serve/connection_threads.cc
  src/serve/listen_address.cc
  src/serve/response_headers.cc
  src/serve/stop_switch.cc
  src/serve/stop_signals.cc
  src/serve/leaderboard_server.cc
)
list(APPEND CALLAWAY_TESTS
  src/serve/request_head_meter_test.cc
  src/serve/connection_threads_test.cc
  src/serve/listen_address_test.cc
  src/serve/response_headers_test.cc
  src/serve/leaderboard_server_test.cc
)
