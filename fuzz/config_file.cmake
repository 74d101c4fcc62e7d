vortelin_add_fuzzer(fuzz_config_file
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/config_file.cpp
  LIBS vortelin_shell_core)
target_compile_definitions(fuzz_config_file PRIVATE _GLIBCXX_ASSERTIONS)
