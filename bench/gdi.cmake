vortelin_add_bench(bench_gdi SOURCES ${CMAKE_CURRENT_LIST_DIR}/gdi_bench.cpp LIBS vortelin_gdi)
