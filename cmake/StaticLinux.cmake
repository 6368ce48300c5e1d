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

# The xcb utility libraries go in as well: a minimal desktop may lack any of them, and then the
# program would not start at all. What stays shared is what every X11 desktop has (libxcb, libX11,
# xkbcommon, fontconfig, FreeType), and xkbcommon-x11, which has no static archive, with the
# libxcb-xkb it loads itself. The archives linked in are listed for scripts/licences.
set(FOLIONIX_STATIC_XCB XCB::ICCCM XCB::IMAGE XCB::KEYSYMS XCB::RENDERUTIL XCB::RANDR XCB::RENDER
    XCB::SHAPE XCB::SHM XCB::SYNC XCB::XFIXES X11::XCB)
set(folionix_static_archives)
foreach(part IN LISTS FOLIONIX_STATIC_XCB)
    if(NOT TARGET ${part})
        message(FATAL_ERROR "Qt's xcb platform did not bring ${part}: is ${QT6_INSTALL_PREFIX} a Qt for X11?")
    endif()
    get_target_property(shared ${part} IMPORTED_LOCATION)
    string(REGEX REPLACE "\\.so[.0-9]*$" ".a" archive "${shared}")
    if(NOT EXISTS "${archive}")
        message(FATAL_ERROR "${archive} is missing: the one-file program links the xcb utilities in (scripts/lib.sh installs their -dev packages)")
    endif()
    set_target_properties(${part} PROPERTIES IMPORTED_LOCATION "${archive}")
    list(APPEND folionix_static_archives "${archive}")
endforeach()
# libxcb-image calls into libxcb-util (xcb_aux_*), which its shared library would have brought.
find_library(FOLIONIX_XCB_UTIL_ARCHIVE NAMES libxcb-util.a REQUIRED)
set_property(TARGET XCB::IMAGE APPEND PROPERTY INTERFACE_LINK_LIBRARIES "${FOLIONIX_XCB_UTIL_ARCHIVE}")
list(APPEND folionix_static_archives "${FOLIONIX_XCB_UTIL_ARCHIVE}")
list(JOIN folionix_static_archives "\n" folionix_static_archives)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/static-archives.txt CONTENT "${folionix_static_archives}\n")
