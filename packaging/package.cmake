# What an installation holds besides the program (the desktop entry, icons, manual page, AppStream
# metadata, the sample survey and the guide), and the Debian package built from it with CPack:
# `cpack --config <build>/CPackConfig.cmake`, which scripts/package.sh runs.

# Names that only the project's owners can settle: the AppStream id (a reverse domain name) and the
# address of the screenshot that software centres show.
set(TORIVO_APP_ID "io.github.torivo.syuukei" CACHE STRING "AppStream component id")
set(TORIVO_SCREENSHOT_URL "https://torivo.github.io/syuukei/screenshot.png" CACHE STRING
    "Address of docs/screenshot.png for software centres")
set(TORIVO_MAINTAINER "Torivo 3 集計 developers <maintainers@users.noreply.c-seed-79567900.example>" CACHE STRING
    "Maintainer of the Debian package")
set(TORIVO_RELEASE_DATE "2026-12-16")
set(TORIVO_RELEASE_DATE_RFC2822 "Wed, 16 Dec 2026 00:00:00 +0000")

set(TORIVO_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/torivo3-syuukei)

# The answering window has an entry of its own beside the tally's, for the classroom PC.
install(FILES resources/torivo3-syuukei.desktop resources/torivo3-syuukei-answer.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/torivo3-syuukei.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128)
  install(FILES resources/icons/${size}x${size}/torivo3-syuukei.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES resources/torivo3-syuukei.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# The sample survey, with a few answers so that a first tally shows something, read-only where it is
# installed: the folder chooser copies it into a folder of the user's own. The program finds it from its
# own folder, whatever the prefix.
set(TORIVO_INSTALL_SAMPLEDIR ${CMAKE_INSTALL_DATADIR}/torivo3-syuukei/sample)
install(DIRECTORY examples/sample/ DESTINATION ${TORIVO_INSTALL_SAMPLEDIR}
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(RELATIVE_PATH TORIVO_SAMPLE_FROM_PROGRAM ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TORIVO_INSTALL_SAMPLEDIR})
target_compile_definitions(torivo_qt PRIVATE TORIVO_SAMPLE_FROM_PROGRAM="${TORIVO_SAMPLE_FROM_PROGRAM}")

# The guide of a whole survey, which the program also holds compiled in (F1).
install(FILES resources/guide.html DESTINATION ${TORIVO_INSTALL_DOCDIR})

configure_file(resources/metainfo.xml.in ${CMAKE_BINARY_DIR}/${TORIVO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${TORIVO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages (English, and Japanese for a Japanese locale) and the changelog are installed compressed,
# without a time stamp, as Debian wants them.
configure_file(resources/torivo3-syuukei.1.in ${CMAKE_BINARY_DIR}/torivo3-syuukei.1 @ONLY)
configure_file(resources/torivo3-syuukei.ja.1.in ${CMAKE_BINARY_DIR}/torivo3-syuukei.ja.1 @ONLY)
configure_file(packaging/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
foreach(file torivo3-syuukei.1 torivo3-syuukei.ja.1 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${file}.gz
                     COMMAND gzip -9nc ${file} > ${file}.gz
                     DEPENDS ${CMAKE_BINARY_DIR}/${file}
                     WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endforeach()
add_custom_target(torivo_compressed_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/torivo3-syuukei.1.gz
                                                     ${CMAKE_BINARY_DIR}/torivo3-syuukei.ja.1.gz
                                                     ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/torivo3-syuukei.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/torivo3-syuukei.ja.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1
        RENAME torivo3-syuukei.1.gz)
install(FILES packaging/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${TORIVO_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torivo3-syuukei)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tally a questionnaire and show the result in a window")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TORIVO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the libraries it links (Qt, ICU, libxlsxwriter, libmicrohttpd), found by dpkg-shlibdeps
# The Japanese faces the window falls back to, Qt's own translations, which its dialogs speak, and the library
# the serving dialog draws its QR code with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n, libqrcodegencpp1")
# The synopsis is the summary; this is the extended description below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Torivo 3 集計 reads a survey definition and one answer file per respondent
from the survey's data folder, shows the count and a coloured bar of every
choice and the free-text answers on one window, shows one question at a time
enlarged, writes a table of every respondent's answers for a spreadsheet, and
moves the answer files to the trash on request so that the next survey can
start. Its answering window lets pupils answer the survey one after another
at the classroom computer, each answer written as a new answer file.
.
Its window is in Japanese; the survey and answer files are Shift_JIS texts.")
include(CPack)
