# GlaciballPackage.cmake: what `cmake --install` and `cpack -G DEB` put where.
#   game: bin/glaciball, its data under share/glaciball, the desktop entry,
#         the icons, the man page, the copyright notice
#   dev:  the framework (see glaciball_framework_library), the console tools,
#         the CMake package files and glaciball.pc
set(GLACIBALL_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

#---- The game ---------------------------------------------------------------
install(TARGETS glaciball RUNTIME DESTINATION bin COMPONENT game)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Images DESTINATION ${GLACIBALL_DATA_DIR} COMPONENT game)
# The menu starts the game by its full path in its data folder, whatever the
# prefix the install is given: a prefix off PATH works, and ERROR.txt goes to
# the state folder rather than the user's home.
install(CODE "
  get_filename_component(GLACIBALL_INSTALLED_DATA \${CMAKE_INSTALL_PREFIX}/${GLACIBALL_DATA_DIR} ABSOLUTE)
  get_filename_component(GLACIBALL_INSTALLED_PROGRAM \${CMAKE_INSTALL_PREFIX}/bin/glaciball ABSOLUTE)
  set(entry \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/glaciball.desktop)
  message(STATUS \"Installing: \${entry}\")
  configure_file(${GLACIBALL_PACKAGING_DIR}/glaciball.desktop.in \${entry} @ONLY)" COMPONENT game)
foreach(size 32 48 64 128 256)
  install(FILES ${GLACIBALL_PACKAGING_DIR}/icons/glaciball-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME glaciball.png COMPONENT game)
endforeach()
install(FILES ${GLACIBALL_PACKAGING_DIR}/copyright DESTINATION share/doc/glaciball COMPONENT game)

# The man page carries the version; Debian keeps man pages compressed.
configure_file(${GLACIBALL_PACKAGING_DIR}/glaciball.6.in ${PROJECT_BINARY_DIR}/glaciball.6 @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/glaciball.6.gz
  COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/glaciball.6 > ${PROJECT_BINARY_DIR}/glaciball.6.gz
  DEPENDS ${PROJECT_BINARY_DIR}/glaciball.6 VERBATIM)
add_custom_target(man_page ALL DEPENDS ${PROJECT_BINARY_DIR}/glaciball.6.gz)
install(FILES ${PROJECT_BINARY_DIR}/glaciball.6.gz DESTINATION share/man/man6 COMPONENT game)

#---- The framework as a CMake package and for pkg-config --------------------
include(CMakePackageConfigHelpers)
set(GLACIBALL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Glaciball)
install(EXPORT GlaciballTargets NAMESPACE Glaciball:: DESTINATION ${GLACIBALL_CMAKE_DIR} COMPONENT dev)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/GlaciballConfig.cmake.in
  ${PROJECT_BINARY_DIR}/GlaciballConfig.cmake INSTALL_DESTINATION ${GLACIBALL_CMAKE_DIR}
  PATH_VARS GLACIBALL_DATA_DIR)
# 0.x: a new minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/GlaciballConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/GlaciballConfig.cmake ${PROJECT_BINARY_DIR}/GlaciballConfigVersion.cmake
        DESTINATION ${GLACIBALL_CMAKE_DIR} COMPONENT dev)

# The libraries link top first: the reverse of the order they were added in.
get_property(GLACIBALL_FRAMEWORK_LIBRARIES GLOBAL PROPERTY GLACIBALL_FRAMEWORK_LIBRARIES)
set(GLACIBALL_PC_LIBS "")
foreach(library ${GLACIBALL_FRAMEWORK_LIBRARIES})
  set(GLACIBALL_PC_LIBS "-l${library} ${GLACIBALL_PC_LIBS}")
endforeach()
set(GLACIBALL_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH GLACIBALL_PC_TO_PREFIX /${GLACIBALL_PC_DIR} /)
string(REGEX REPLACE "/$" "" GLACIBALL_PC_TO_PREFIX ${GLACIBALL_PC_TO_PREFIX})
configure_file(${PROJECT_SOURCE_DIR}/cmake/glaciball.pc.in ${PROJECT_BINARY_DIR}/glaciball.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/glaciball.pc DESTINATION ${GLACIBALL_PC_DIR} COMPONENT dev)
# The ready-made bitmap font, for programs built on the framework.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/fonts DESTINATION ${GLACIBALL_DATA_DIR} COMPONENT dev)
# The build tree keeps them where an install does, so that programs built
# here find them through file_utils.framework_data_file as installed ones do.
file(GLOB GLACIBALL_FONT_FILES ${PROJECT_SOURCE_DIR}/fonts/*)
foreach(font_file ${GLACIBALL_FONT_FILES})
  get_filename_component(font_name ${font_file} NAME)
  configure_file(${font_file} ${PROJECT_BINARY_DIR}/${GLACIBALL_DATA_DIR}/fonts/${font_name} COPYONLY)
endforeach()

#---- Debian packages: glaciball (the game) and glaciball-dev ----------------
set(CPACK_PACKAGE_NAME glaciball)
set(CPACK_PACKAGE_VENDOR "the Glaciball developers")
set(CPACK_PACKAGE_CONTACT "the Glaciball developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game dev)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)  # the executables; debugging builds stay in the build tree

set(CPACK_DEBIAN_GAME_PACKAGE_NAME glaciball)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# Descriptions: the summary line, then the long text.
set(CPACK_COMPONENT_GAME_DESCRIPTION "small 2D football game on a frozen pitch
Two teams of six on a pitch seen from above: take over one of your players
with the mouse, run him with the arrow keys and kick with T. The texts are
in French.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME glaciball-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# Static libraries: a program built on them links what they link.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
  "freeglut3-dev, libglu1-mesa-dev, libgl-dev, libx11-dev, libxrandr-dev, libfreetype-dev, libjpeg-dev, libpng-dev, libsdl1.2-dev, libsdl-image1.2-dev, libsndfile1-dev, pkg-config")
set(CPACK_COMPONENT_DEV_DESCRIPTION "framework of the Glaciball game (static libraries and headers)
A frame loop over GLUT, keyboard and mouse state, a frame clock, pictures
into OpenGL textures, sprites, TrueType fonts, a sound bank, a graphics
toolkit and a system toolkit, with CMake package files
(find_package(Glaciball)) and glaciball.pc for pkg-config.")
include(CPack)
