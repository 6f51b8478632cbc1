# The libraries that the game stands on. packages.txt lists the Debian packages that bring them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(base REQUIRED IMPORTED_TARGET fmt spdlog yaml-cpp)
pkg_check_modules(media REQUIRED IMPORTED_TARGET sdl2 SDL2_image freetype2 harfbuzz libzstd openal stb)
pkg_check_modules(device REQUIRED IMPORTED_TARGET sqlite3 libsecret-1 libcurl libcrypto)
pkg_check_modules(svg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libxml-2.0 libzstd stb fmt)
