vortelin_add_fuzzer(fuzz_pcx
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/pcx_fuzz.cpp
  LIBS vortelin_pcx vortelin_headless)
