vortelin_add_fuzzer(fuzz_declared_kind
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/declared_kind_fuzz.cpp
  LIBS vortelin_data_files)
target_compile_definitions(fuzz_declared_kind PRIVATE _GLIBCXX_ASSERTIONS)
