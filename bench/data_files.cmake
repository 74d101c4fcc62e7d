vortelin_add_bench(bench_data_files
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/data_files.cpp
  LIBS vortelin_data_files)
