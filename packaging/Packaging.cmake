# The Debian package: `cpack -G DEB` (or `./setup.sh package`) in a build
# directory makes voraxiade_<version>_<arch>.deb from the install rules below.

set(VORAXIADE_HOMEPAGE "https://github.com/voraxiade/voraxiade")
set(VORAXIADE_SCREENSHOT_URL "https://raw.githubusercontent.com/voraxiade/voraxiade/main/docs/screenshots")
set(VORAXIADE_CONTACT "maintainers@users.noreply.c-seed-130fa316.example")
set(VORAXIADE_MAINTAINER "Voraxiade maintainers <${VORAXIADE_CONTACT}>")

# The screenshots software centres show, the first the default, each with its
# caption in English and in French and its size read from its own PNG header,
# so a picture drawn again at another size never leaves a wrong size behind.
set(screenshots
  "form1|The wolf's house and the tortoise|La maison du loup et la tortue"
  "form3|The signpost puzzle|Le puzzle de la pancarte"
  "form4|The forest, a maze|La forêt, un labyrinthe"
  "form6|Grandmother's bedroom and her questions|La chambre de mère-grand et ses questions"
  "form9|The race against the hare|La course contre le lièvre"
  "form10|The first little pig's straw house|La maison de paille du premier petit cochon")
set(VORAXIADE_SCREENSHOTS "")
set(kind "default")
foreach(entry IN LISTS screenshots)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 caption)
  list(GET parts 2 caption_fr)
  # A PNG's width and height: two big-endian 32-bit numbers at byte 16.
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/docs/screenshots/${name}.png size OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${size} 0 8 width)
  string(SUBSTRING ${size} 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  string(APPEND VORAXIADE_SCREENSHOTS
    "    <screenshot type=\"${kind}\">\n"
    "      <caption>${caption}</caption>\n"
    "      <caption xml:lang=\"fr\">${caption_fr}</caption>\n"
    "      <image type=\"source\" width=\"${width}\" height=\"${height}\">${VORAXIADE_SCREENSHOT_URL}/${name}.png</image>\n"
    "    </screenshot>\n")
  set(kind "extra")
endforeach()
string(STRIP "${VORAXIADE_SCREENSHOTS}" VORAXIADE_SCREENSHOTS)

set(pkg ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(out ${CMAKE_CURRENT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${out})
configure_file(${pkg}/voraxiade.desktop.in ${out}/${VORAXIADE_APP_ID}.desktop @ONLY)
configure_file(${pkg}/voraxiade.metainfo.xml.in ${out}/${VORAXIADE_APP_ID}.metainfo.xml @ONLY)
configure_file(${pkg}/voraxiade.6 ${out}/voraxiade.6 @ONLY)
configure_file(${pkg}/voraxiade.fr.6 ${out}/fr/voraxiade.6 @ONLY)

# Compressed without a time stamp, so that the same sources give the same package.
add_custom_command(OUTPUT ${out}/voraxiade.6.gz
  COMMAND sh -c "gzip -9n < voraxiade.6 > voraxiade.6.gz"
  DEPENDS ${out}/voraxiade.6 WORKING_DIRECTORY ${out} VERBATIM)
add_custom_command(OUTPUT ${out}/fr/voraxiade.6.gz
  COMMAND sh -c "gzip -9n < voraxiade.6 > voraxiade.6.gz"
  DEPENDS ${out}/fr/voraxiade.6 WORKING_DIRECTORY ${out}/fr VERBATIM)
add_custom_command(OUTPUT ${out}/changelog.gz
  COMMAND sh -c "gzip -9n < '${pkg}/changelog' > changelog.gz"
  DEPENDS ${pkg}/changelog WORKING_DIRECTORY ${out} VERBATIM)

# The icon's pixel sizes, rendered from its SVG by the renderer the game uses.
add_subdirectory(tools/svg2png)
set(icon_sizes 16 22 24 32 48 64 128 256)
set(icon_pngs)
foreach(size ${icon_sizes})
  # svg2png takes a scale: size / 256, written out as a decimal.
  math(EXPR micro "${size} * 1000000 / 256")
  math(EXPR whole "${micro} / 1000000")
  math(EXPR fraction "${micro} % 1000000 + 1000000")
  string(SUBSTRING ${fraction} 1 6 fraction)
  set(png ${out}/icons/${size}x${size}/${VORAXIADE_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/icons/${size}x${size}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:svg2png> ${pkg}/voraxiade.svg ${png} ${whole}.${fraction}
    DEPENDS svg2png ${pkg}/voraxiade.svg VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(voraxiade_package_files ALL
  DEPENDS ${out}/voraxiade.6.gz ${out}/fr/voraxiade.6.gz ${out}/changelog.gz ${icon_pngs})

install(TARGETS voraxiade RUNTIME DESTINATION games)
install(FILES ${out}/${VORAXIADE_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${out}/${VORAXIADE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${pkg}/voraxiade.svg DESTINATION share/icons/hicolor/scalable/apps
  RENAME ${VORAXIADE_APP_ID}.svg)
install(FILES ${out}/voraxiade.6.gz DESTINATION share/man/man6)
install(FILES ${out}/fr/voraxiade.6.gz DESTINATION share/man/fr/man6)
install(FILES ${pkg}/copyright ${out}/changelog.gz DESTINATION share/doc/voraxiade)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME voraxiade)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT ${VORAXIADE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VORAXIADE_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VORAXIADE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game's sound goes through the desktop's sound server when its library is
# there; without it the game falls back to the system beep.
# The game read aloud (V) goes through the desktop's speech service: its
# client library (opened at run time), the service and a voice. Without them V
# says so once.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "libpulse0, libspeechd2, speech-dispatcher, speech-dispatcher-espeak-ng")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click adventure: you are the big bad wolf")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A point-and-click adventure for one player, in French or in
English as the desktop prefers. The player is the big bad wolf of the fairy
tales: he walks through painted scenes, takes objects, solves the sign puzzle,
finds his way through the forest and eats the characters he meets.
.
Pictures, fonts and translations are embedded in the program.")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
