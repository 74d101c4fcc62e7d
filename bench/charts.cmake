vortelin_add_bench(bench_charts
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/charts.cpp
  LIBS vortelin_program vortelin_headless)
