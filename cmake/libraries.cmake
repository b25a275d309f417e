find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    freetype2 glesv2 glu imgui openal pugixml stb yaml-cpp)
