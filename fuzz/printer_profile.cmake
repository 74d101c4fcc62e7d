vortelin_add_fuzzer(fuzz_printer_profile
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/printer_profile_fuzz.cpp
  LIBS vortelin_platform)
