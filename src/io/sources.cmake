# Sources of src/io: the device interfaces and the output device, its tests beside them.
callaway_library(io LINKS text
SOURCES
  src/io/devices.cc
  src/io/output_device.cc
  src/io/print_items.cc
  src/io/file_errors.cc
  src/io/text_file.cc
  src/io/clock_text.cc
  src/io/directory_listing.cc
TESTS
  src/io/output_device_test.cc
  src/io/print_items_test.cc
  src/io/file_errors_test.cc
  src/io/text_file_test.cc
  src/io/directory_listing_test.cc
  src/io/clock_text_test.cc
)
