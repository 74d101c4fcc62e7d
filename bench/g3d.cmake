vortelin_add_bench(bench_g3d SOURCES ${CMAKE_CURRENT_LIST_DIR}/g3d.cpp LIBS vortelin_program)
