# GlaciballPackage.cmake: what `cmake --install` and `cpack -G DEB` put where.
#   game: bin/glaciball (games/glaciball under /usr), its data under
#         share/glaciball, the desktop entry, the icons, the man page
#   dev:  the framework (see glaciball_framework_library), the console tools,
#         the CMake package files and glaciball.pc (in the multiarch folder
#         under /usr)
#   tour: bin/toolkit_tour, its assets and man page (examples/toolkit_tour)
# Each has its copyright notice and Debian changelog in share/doc/PACKAGE.
set(GLACIBALL_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
# The installed components and the Debian packages made of them.
set(GLACIBALL_COMPONENTS game dev tour)
set(GLACIBALL_PACKAGES glaciball glaciball-dev glaciball-tour)

# Installed to /usr (as the Debian packages are), the game goes to games/ and
# glaciball.pc to the multiarch pkgconfig folder, as Debian has them; any other
# prefix keeps bin/ and lib/pkgconfig. Decided when installing, since the
# packages are made from a build configured for any prefix. The game finds
# its data as ../share/glaciball from either folder.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(GLACIBALL_MULTIARCH_PC_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/pkgconfig)
else()
  set(GLACIBALL_MULTIARCH_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()
foreach(component game dev)
  install(CODE "
    if(CMAKE_INSTALL_PREFIX MATCHES \"^/usr/?$\")
      set(GLACIBALL_GAME_BIN_DIR games)
      set(GLACIBALL_PC_DIR ${GLACIBALL_MULTIARCH_PC_DIR})
    else()
      set(GLACIBALL_GAME_BIN_DIR bin)
      set(GLACIBALL_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
    endif()" COMPONENT ${component})
endforeach()

#---- The game ---------------------------------------------------------------
install(TARGETS glaciball RUNTIME DESTINATION \${GLACIBALL_GAME_BIN_DIR} COMPONENT game)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Images DESTINATION ${GLACIBALL_DATA_DIR} COMPONENT game)
# The menu starts the game by its full path in its data folder, whatever the
# prefix the install is given: a prefix off PATH works, and ERROR.txt goes to
# the state folder rather than the user's home.
install(CODE "
  get_filename_component(GLACIBALL_INSTALLED_DATA \${CMAKE_INSTALL_PREFIX}/${GLACIBALL_DATA_DIR} ABSOLUTE)
  get_filename_component(GLACIBALL_INSTALLED_PROGRAM \${CMAKE_INSTALL_PREFIX}/\${GLACIBALL_GAME_BIN_DIR}/glaciball ABSOLUTE)
  set(entry \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/glaciball.desktop)
  message(STATUS \"Installing: \${entry}\")
  # 644 whatever the checkout's umask gave the template.
  configure_file(${GLACIBALL_PACKAGING_DIR}/glaciball.desktop.in \${entry} @ONLY NO_SOURCE_PERMISSIONS)" COMPONENT game)
foreach(size 32 48 64 128 256)
  install(FILES ${GLACIBALL_PACKAGING_DIR}/icons/glaciball-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME glaciball.png COMPONENT game)
endforeach()

# The man pages and the Debian changelog carry the version; Debian keeps them
# compressed, without a time stamp (gzip -9n).
# glaciball_gzipped(SOURCE NAME): NAME.gz in the build folder, made from the
# file SOURCE configured (@PROJECT_VERSION@ and the like filled in).
function(glaciball_gzipped source name)
  configure_file(${source} ${PROJECT_BINARY_DIR}/${name} @ONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${name}.gz
    COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/${name} > ${PROJECT_BINARY_DIR}/${name}.gz
    DEPENDS ${PROJECT_BINARY_DIR}/${name} VERBATIM)
  string(REPLACE "." "_" target ${name})
  add_custom_target(${target} ALL DEPENDS ${PROJECT_BINARY_DIR}/${name}.gz)
endfunction()
glaciball_gzipped(${GLACIBALL_PACKAGING_DIR}/glaciball.6.in glaciball.6)
install(FILES ${PROJECT_BINARY_DIR}/glaciball.6.gz DESTINATION share/man/man6 COMPONENT game)
glaciball_gzipped(${GLACIBALL_PACKAGING_DIR}/toolkit_tour.1.in toolkit_tour.1)
install(FILES ${PROJECT_BINARY_DIR}/toolkit_tour.1.gz DESTINATION share/man/man1 COMPONENT tour)

# Who makes the packages, for their control files and the changelog.
set(GLACIBALL_MAINTAINER "Glaciball developers <glaciball@example.org>")
# The changelog's one entry is this version, the Debian revision 1, dated
# when the build was configured (or at SOURCE_DATE_EPOCH when it is set).
set(GLACIBALL_DEBIAN_REVISION 1)
string(TIMESTAMP GLACIBALL_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
glaciball_gzipped(${GLACIBALL_PACKAGING_DIR}/changelog.Debian.in changelog.Debian)
# Each package's copyright notice, changelog and lintian overrides (each
# override with its reason, in packaging/lintian-overrides.in).
foreach(component package IN ZIP_LISTS GLACIBALL_COMPONENTS GLACIBALL_PACKAGES)
  install(FILES ${GLACIBALL_PACKAGING_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.Debian.gz
          DESTINATION share/doc/${package} COMPONENT ${component})
  configure_file(${GLACIBALL_PACKAGING_DIR}/lintian-overrides.in ${PROJECT_BINARY_DIR}/lintian/${package} @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/lintian/${package} DESTINATION share/lintian/overrides COMPONENT ${component})
endforeach()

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
# The prefix is found from the .pc file's own folder, so one file is made for
# each folder it may be installed in: lib/pkgconfig and the multiarch one.
foreach(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig ${GLACIBALL_MULTIARCH_PC_DIR})
  file(RELATIVE_PATH GLACIBALL_PC_TO_PREFIX /${pc_dir} /)
  string(REGEX REPLACE "/$" "" GLACIBALL_PC_TO_PREFIX ${GLACIBALL_PC_TO_PREFIX})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/glaciball.pc.in ${PROJECT_BINARY_DIR}/${pc_dir}/glaciball.pc @ONLY)
endforeach()
install(CODE "
  file(INSTALL DESTINATION \${CMAKE_INSTALL_PREFIX}/\${GLACIBALL_PC_DIR} TYPE FILE
       FILES ${PROJECT_BINARY_DIR}/\${GLACIBALL_PC_DIR}/glaciball.pc)" COMPONENT dev)
# The ready-made bitmap font, for programs built on the framework.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/fonts DESTINATION ${GLACIBALL_DATA_DIR} COMPONENT dev)
# The build tree keeps them where an install does, so that programs built
# here find them through file_utils.framework_data_file as installed ones do.
file(GLOB GLACIBALL_FONT_FILES ${PROJECT_SOURCE_DIR}/fonts/*)
foreach(font_file ${GLACIBALL_FONT_FILES})
  get_filename_component(font_name ${font_file} NAME)
  configure_file(${font_file} ${PROJECT_BINARY_DIR}/${GLACIBALL_DATA_DIR}/fonts/${font_name} COPYONLY)
endforeach()

#---- Debian packages: glaciball (the game), glaciball-dev, glaciball-tour ----
set(CPACK_PACKAGE_NAME glaciball)
set(CPACK_PACKAGE_VENDOR "the Glaciball developers")
set(CPACK_PACKAGE_CONTACT ${GLACIBALL_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${GLACIBALL_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${GLACIBALL_DEBIAN_REVISION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${GLACIBALL_COMPONENTS})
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
# Static libraries: a program built on them links what they link; the
# reference's search box uses Debian's jQuery.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
  "freeglut3-dev, libglu1-mesa-dev, libgl-dev, libx11-dev, libxrandr-dev, libfreetype-dev, libjpeg-dev, libpng-dev, libsdl1.2-dev, libsdl-image1.2-dev, libsndfile1-dev, pkg-config, libjs-jquery")
set(CPACK_COMPONENT_DEV_DESCRIPTION "framework of the Glaciball game (static libraries and headers)
A frame loop over GLUT, keyboard and mouse state, a frame clock, pictures
into OpenGL textures, sprites, TrueType fonts, a sound bank, a graphics
toolkit and a system toolkit, with CMake package files
(find_package(Glaciball)) and glaciball.pc for pkg-config.")

set(CPACK_DEBIAN_TOUR_PACKAGE_NAME glaciball-tour)
set(CPACK_DEBIAN_TOUR_PACKAGE_SECTION x11)
# The tour draws its texts with the framework's bitmap font, which -dev installs.
set(CPACK_COMPONENT_TOUR_DEPENDS dev)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENT_TOUR_DESCRIPTION "tour of the Glaciball framework, scene by scene
One window of five scenes switched with F1-F5: a sky box flown through with
the camera, picking on a grid, a piano played from the keyboard, a tunnel
and a gauge, bitmap and TrueType texts. The program behind them is the
framework's worked example.")
include(CPack)
