# Installing the game like a desktop application, and its .deb package.
# The version comes from project(VERSION) only.
include(GNUInstallDirs)

set(BRACKWYN_APP_ID "net.brackwyn.rpg")
set(BRACKWYN_RELEASE_DATE "2026-12-22")
set(BRACKWYN_ICON_SIZES 16 24 32 48 64 128 256 512)

install(TARGETS brackwyn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS brackwyn_music LIBRARY DESTINATION ${BRACKWYN_MUSIC_MODULE_DIR})
# main.cpp looks for the content at <prefix>/share/brackwyn/content, beside the binary's folder.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brackwyn/content)
install(FILES ${CMAKE_SOURCE_DIR}/app/${BRACKWYN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(metainfo ${CMAKE_BINARY_DIR}/${BRACKWYN_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/app/${BRACKWYN_APP_ID}.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the SVG as the scalable one, and PNGs rendered from it at build time.
set(icon_svg ${CMAKE_SOURCE_DIR}/content/pictures/app_icon.svg)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_pngs)
foreach(size ${BRACKWYN_ICON_SIZES})
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${BRACKWYN_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon_svg}
    DEPENDS ${icon_svg} VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(brackwyn_icons ALL DEPENDS ${icon_pngs})
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${BRACKWYN_APP_ID}.svg)

find_program(APPSTREAMCLI appstreamcli REQUIRED)
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
add_test(NAME metainfo_is_valid COMMAND ${APPSTREAMCLI} validate --no-net --explain ${metainfo})
add_test(NAME desktop_entry_is_valid
  COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/app/${BRACKWYN_APP_ID}.desktop)

add_test(NAME installed_game_runs
  COMMAND ${CMAKE_SOURCE_DIR}/tests/qt/installed_game.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
set_tests_properties(installed_game_runs PROPERTIES TIMEOUT 60)

# The .deb: shared libraries found by dpkg-shlibdeps, plus what the game loads at run time
# (platform and image plugins, QML modules, GStreamer for the music, fonts).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brackwyn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Brackwyn developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Brackwyn RPG, a single-player role-playing game")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Brackwyn developers <games@brackwyn.net>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(BRACKWYN_RUNTIME_PACKAGES
  libqt6svg6 qml6-module-qtqml
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-templates qml6-module-qtquick-particles qml6-module-qtquick-shapes
  qml6-module-qtqml-workerscript qml6-module-qtmultimedia
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good fonts-noto-core)
list(JOIN BRACKWYN_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
