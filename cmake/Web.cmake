# The browser build (emscripten): no Qt, tests or benchmarks; the web backend instead.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "VORTELIN_WEB needs the emscripten toolchain: configure with emcmake")
endif()
set(VORTELIN_QT OFF)
set(VORTELIN_TESTS OFF)
set(VORTELIN_BENCH OFF)
# Caught exceptions need -fexceptions (wasm exceptions crash binaryen together with ASYNCIFY).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The C++ library of this emscripten lacks floating-point from_chars/to_chars.
add_compile_options(
  "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${CMAKE_SOURCE_DIR}/platform/web/compat/charconv_floating.h>")
# The font files the page ships (the drawing layer finds them in /fonts): the faces the
# program's windows and graphs use.
set(VORTELIN_WEB_FONTS
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSerif-Italic.ttf
  CACHE STRING "Font files shipped with the page")
