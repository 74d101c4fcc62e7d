vortelin_add_fuzzer(fuzz_data_files
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/data_files.cpp
  LIBS vortelin_data_files)
target_compile_definitions(fuzz_data_files PRIVATE _GLIBCXX_ASSERTIONS)
