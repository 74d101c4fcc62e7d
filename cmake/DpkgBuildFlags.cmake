# The hardening flags Debian builds its packages with (dpkg-buildflags, all hardening features),
# added to optimised builds so that the package made from them carries them. Debug and
# sanitizer builds keep their own flags (fortified functions need optimisation).
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS AND NOT VORTELIN_SANITIZE AND NOT VORTELIN_FUZZ
   AND CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release)$")
  foreach(name IN ITEMS CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${name}
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE dpkg_${name} OUTPUT_STRIP_TRAILING_WHITESPACE)
  endforeach()
  string(APPEND CMAKE_C_FLAGS " ${dpkg_CPPFLAGS} ${dpkg_CFLAGS}")
  string(APPEND CMAKE_CXX_FLAGS " ${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${dpkg_LDFLAGS}")
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${dpkg_LDFLAGS}")
  string(APPEND CMAKE_MODULE_LINKER_FLAGS " ${dpkg_LDFLAGS}")
endif()
