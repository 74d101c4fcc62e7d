vortelin_add_bench(bench_shell
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/shell_bench.cpp
  LIBS vortelin_program vortelin_headless)
