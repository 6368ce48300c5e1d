# `cmake --install` lays out the folder an author ships for Linux (scripts/package packs it): the
# one-file program with its settings file, the demo manuscripts and help, the icon, the menu
# entry script with its caption reader, and in licences/ the notices of everything linked into
# the programs. Qt is inside the program, so there is no lib/, plugins/ or qt.conf.
install(TARGETS folionix folionix-caption RUNTIME DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/demo/folionix.INI ${CMAKE_SOURCE_DIR}/demo/KeepersDaughter.pdf
              ${CMAKE_SOURCE_DIR}/demo/FogBell.rtf ${CMAKE_SOURCE_DIR}/demo/LastLight.txt
              ${CMAKE_SOURCE_DIR}/demo/FolionixHelp.rtf
        DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/folionix-256.png DESTINATION . RENAME folionix.png)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/resources/install-menu-entry DESTINATION .)

# licences/: from the Qt and the compiler this build used, and the installed program's own list
# of the system libraries it loads.
install(CODE "
    set(ENV{FOLIONIX_STATIC_ARCHIVES} \"${CMAKE_BINARY_DIR}/static-archives.txt\")
    execute_process(COMMAND bash \"${CMAKE_SOURCE_DIR}/scripts/licences\" linux
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\" \"${QT6_INSTALL_PREFIX}\"
                            \"${CMAKE_CXX_COMPILER}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/folionix\"
                    RESULT_VARIABLE status)
    if(status)
        message(FATAL_ERROR \"scripts/licences could not gather the licence notices (see above)\")
    endif()
")
