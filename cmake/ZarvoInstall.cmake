# Installation: `cmake --install build --prefix P`.
#
# The program keeps every default file in its program folder, which it finds as the folder of
# its own executable with links resolved (or $ZARVO32_HOME). So the program folder is installed
# whole, as the build assembles it in build/zarvo32/, into P/lib/zarvo32, and P/bin holds
# relative links to its programs: started through a link, the IDE still finds its folder, and
# the prefix can be moved. The IDE writes its settings into the program folder, so a prefix the
# user can write to (~/.local) suits a single user best.
#
# For the desktop: the menu entry, the program's icon and the project file type.
set(ZARVO_INSTALL_PROGRAM_DIR lib/zarvo32)

install(TARGETS zarvo32 zarvofmt zarvo-standin RUNTIME DESTINATION ${ZARVO_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/install/ DESTINATION ${ZARVO_INSTALL_PROGRAM_DIR})

foreach(program zarvo32 zarvofmt)
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${program}\")
    message(STATUS \"Installing: \${link} -> ../${ZARVO_INSTALL_PROGRAM_DIR}/${program}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK ../${ZARVO_INSTALL_PROGRAM_DIR}/${program} \"\${link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")
  ")
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/zarvo32.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/zarvo32.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/zarvo32.xml DESTINATION share/mime/packages)
