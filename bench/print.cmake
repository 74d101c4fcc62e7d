if(TARGET vortelin_qt)
  vortelin_add_bench(bench_print
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/print_bench.cpp
    LIBS vortelin_program vortelin_qt vortelin_headless)
endif()
