# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix,
# binutils-mingw-w64-x86-64). Where Wine is installed it becomes the emulator, so CTest and
# gtest_discover_tests run the Windows test programs as they are.
#   cmake -S . -B build/windows --toolchain cmake/mingw-w64-x86_64.cmake -DHUFFKOD_WINDOW=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(HUFFKOD_MINGW_TRIPLET x86_64-w64-mingw32)
# The posix flavour: its libstdc++ has std::thread and std::mutex, which GoogleTest uses.
set(CMAKE_C_COMPILER ${HUFFKOD_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HUFFKOD_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${HUFFKOD_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${HUFFKOD_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ run-time libraries and winpthread linked in: every .exe runs on its own, with
# no MinGW DLL beside it, on Windows as under Wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# A prefix of its own in the build folder, so a run never touches the user's ~/.wine and a
# fresh build starts from a clean one; Wine's debug chatter off; the build machine's file names
# read as UTF-8 whatever locale a test pins (in the "C" locale Wine could name no file "č").
find_program(HUFFKOD_WINE NAMES wine wine64 wine-stable)
if(HUFFKOD_WINE AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(HUFFKOD_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_COMMAND} -E env WINEPREFIX=${HUFFKOD_WINEPREFIX} WINEDEBUG=-all LC_ALL=C.UTF-8
        ${HUFFKOD_WINE})
endif()
