if(TARGET vortelin_qt)
  vortelin_add_bench(bench_list_box
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/list_box_bench.cpp
    LIBS vortelin_qt)
endif()
