# Everything comes from the Debian packages in packages.txt.
foreach(package Threads fmt spdlog glm yaml-cpp nlohmann_json CLI11 OpenSSL SQLite3 GTest benchmark PkgConfig)
    find_package(${package} REQUIRED)
endforeach()

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer SDL2_ttf)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET stb tinygltf)
pkg_check_modules(ENet REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(Http REQUIRED IMPORTED_TARGET cpp-httplib)
