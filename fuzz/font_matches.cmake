vortelin_add_fuzzer(fuzz_font_matches
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/font_matches_fuzz.cpp
  LIBS vortelin_gdi)
