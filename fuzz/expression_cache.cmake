vortelin_add_fuzzer(fuzz_expression_cache
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/expression_cache_fuzz.cpp
  LIBS vortelin_expression)
