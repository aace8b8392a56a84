# GlaciballDocs.cmake: the `docs` target, an HTML reference of the framework's
# public headers made by Doxygen, installed with the framework (component dev)
# under share/doc/glaciball-dev/html. Any Doxygen warning fails the target.
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
  message(STATUS "Doxygen not found: no `docs` target")
  return()
endif()
set(GLACIBALL_DOCS_OUTPUT ${PROJECT_BINARY_DIR}/docs)
set(GLACIBALL_DOCS_INPUT "")
foreach(folder platform frame media gfxkit syskit)
  string(APPEND GLACIBALL_DOCS_INPUT " ${PROJECT_SOURCE_DIR}/${folder}")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${GLACIBALL_DOCS_OUTPUT}/Doxyfile @ONLY)
file(GLOB_RECURSE GLACIBALL_DOCS_HEADERS CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/platform/*.h ${PROJECT_SOURCE_DIR}/frame/*.h ${PROJECT_SOURCE_DIR}/media/*.h
  ${PROJECT_SOURCE_DIR}/gfxkit/*.h ${PROJECT_SOURCE_DIR}/syskit/*.h)
add_custom_command(OUTPUT ${GLACIBALL_DOCS_OUTPUT}/html/index.html
  COMMAND ${DOXYGEN_EXECUTABLE} ${GLACIBALL_DOCS_OUTPUT}/Doxyfile
  DEPENDS ${GLACIBALL_DOCS_OUTPUT}/Doxyfile ${PROJECT_SOURCE_DIR}/docs/reference.md ${GLACIBALL_DOCS_HEADERS}
  COMMENT "Making the API reference (build/docs/html/index.html)" VERBATIM)
option(GLACIBALL_DOCS "Make the API reference with every build" OFF)
if(GLACIBALL_DOCS)
  add_custom_target(docs ALL DEPENDS ${GLACIBALL_DOCS_OUTPUT}/html/index.html)
else()
  add_custom_target(docs DEPENDS ${GLACIBALL_DOCS_OUTPUT}/html/index.html)
endif()
# Installed when it was made (GLACIBALL_DOCS=ON, or the docs target built
# first). The pages are static (no dynamic menus or sections); only the search
# box needs jQuery: installed to /usr (as the Debian package is), Debian's own
# (libjs-jquery) through a relative link, as Debian has it; to any other
# prefix, the copy Doxygen put beside the pages.
install(DIRECTORY ${GLACIBALL_DOCS_OUTPUT}/html DESTINATION ${CMAKE_INSTALL_DOCDIR}-dev COMPONENT dev OPTIONAL
        PATTERN jquery.js EXCLUDE)
install(CODE "
  set(html \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DOCDIR}-dev/html)
  if(EXISTS \${html}/index.html)
    if(CMAKE_INSTALL_PREFIX MATCHES \"^/usr/?$\")
      message(STATUS \"Installing: \${html}/jquery.js (a link to libjs-jquery's)\")
      file(CREATE_LINK ../../../javascript/jquery/jquery.js \${html}/jquery.js SYMBOLIC)
    else()
      file(INSTALL ${GLACIBALL_DOCS_OUTPUT}/html/jquery.js DESTINATION \${html})
    endif()
  endif()" COMPONENT dev)
