# The one-file Linux program: Qt is linked in (the static Qt for Linux that scripts/lib.sh
# provides). Then the program must bring what a shared Qt would load from its plugin folder,
# and it must not ask for more of the reader's system than the libraries every X11 desktop has:
# glibc 2.34 or later, libgcc_s, X11/xcb, xkbcommon, fontconfig and FreeType.

# Every program built here, in the order CMake made them.
function(folionix_executables directory result)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    set(found)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            list(APPEND found ${target})
        endif()
    endforeach()
    foreach(subdirectory IN LISTS subdirectories)
        folionix_executables(${subdirectory} below)
        list(APPEND found ${below})
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# The C++ runtime goes in as well: GCC 12's libstdc++ is newer than many systems' (GLIBCXX_3.4.30).
# libgcc_s stays shared: linking libgcc statically would ask glibc 2.35 for _dl_find_object.
# hypot and hypotf go to their oldest versions (src/platform/GlibcFloor_linux.cpp).
add_library(folionix_glibc_floor OBJECT ${CMAKE_SOURCE_DIR}/src/platform/GlibcFloor_linux.cpp)
set_target_properties(folionix_glibc_floor PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
folionix_strict(folionix_glibc_floor)
folionix_executables(${CMAKE_SOURCE_DIR} programs)
foreach(program IN LISTS programs)
    target_link_options(${program} PRIVATE -static-libstdc++)
    if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
        target_link_options(${program} PRIVATE "LINKER:--wrap=hypot,--wrap=hypotf")
        target_link_libraries(${program} PRIVATE folionix_glibc_floor)
    endif()
    # Nothing is loaded from beside the program or the build: the build's run path would be
    # padding of empty entries, each meaning the folder the program is started in.
    set_target_properties(${program} PROPERTIES SKIP_BUILD_RPATH ON)
endforeach()

# Without the compose input context, dead keys type nothing (´ then e gives "e", not "é").
qt_import_plugins(folionix INCLUDE Qt6::QComposePlatformInputContextPlugin)
# The tests run offscreen (QT_QPA_PLATFORM=offscreen), so they and their helper programs carry
# that platform besides the default xcb one.
if(BUILD_TESTING)
    folionix_executables(${CMAKE_SOURCE_DIR}/tests test_programs)
    foreach(program IN LISTS test_programs)
        qt_import_plugins(${program} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endforeach()
endif()
