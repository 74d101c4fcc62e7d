vortelin_add_bench(bench_xy_f2d
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/xy_f2d.cpp
  LIBS vortelin_program vortelin_platform)
