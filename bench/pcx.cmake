# The PCX reader and writer on 1600 x 1200 pictures; bench/pcx.sh runs it beside netpbm.
vortelin_add_bench(bench_pcx SOURCES ${CMAKE_CURRENT_LIST_DIR}/pcx_bench.cpp
  LIBS vortelin_image vortelin_headless)
