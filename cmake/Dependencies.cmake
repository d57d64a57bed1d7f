# Every outside library behind one imported target named after the job it does, so an Android (NDK)
# build changes only this file.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(ww_pkg target)
    pkg_check_modules(${target}_PC REQUIRED IMPORTED_TARGET ${ARGN})
    add_library(wildwood::${target} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(wildwood::${target} INTERFACE PkgConfig::${target}_PC)
endfunction()

ww_pkg(platform_backend sdl2)
ww_pkg(gl_backend epoxy)
ww_pkg(audio_backend openal)
# Bullet's float build only; its CMake config gives relative include paths, pkg-config does not.
ww_pkg(physics_backend bullet)

find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
add_library(wildwood::log_backend INTERFACE IMPORTED GLOBAL)
target_link_libraries(wildwood::log_backend INTERFACE spdlog::spdlog fmt::fmt)

find_package(glm REQUIRED)
add_library(wildwood::math INTERFACE IMPORTED GLOBAL)
target_link_libraries(wildwood::math INTERFACE glm::glm)
target_compile_definitions(wildwood::math INTERFACE GLM_ENABLE_EXPERIMENTAL GLM_FORCE_CTOR_INIT)

find_package(nlohmann_json REQUIRED)
add_library(wildwood::json INTERFACE IMPORTED GLOBAL)
target_link_libraries(wildwood::json INTERFACE nlohmann_json::nlohmann_json)

find_package(CLI11 REQUIRED)
add_library(wildwood::cli INTERFACE IMPORTED GLOBAL)
target_link_libraries(wildwood::cli INTERFACE CLI11::CLI11)

# Recast/Detour ship neither CMake nor pkg-config files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
add_library(wildwood::nav_backend INTERFACE IMPORTED GLOBAL)
target_include_directories(wildwood::nav_backend INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(wildwood::nav_backend INTERFACE ${RECAST_LIB} ${DETOUR_CROWD_LIB} ${DETOUR_LIB})

# Dear ImGui: the static library holds the SDL2 and OpenGL3 backends; stb gives stb_truetype/image_write.
find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
find_library(IMGUI_LIB imgui REQUIRED)
find_library(STB_LIB stb REQUIRED)
find_path(STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)
add_library(wildwood::ui_backend INTERFACE IMPORTED GLOBAL)
target_include_directories(wildwood::ui_backend INTERFACE ${IMGUI_INCLUDE_DIR} ${STB_INCLUDE_DIR})
target_link_libraries(wildwood::ui_backend INTERFACE ${IMGUI_LIB} ${STB_LIB} wildwood::platform_backend
                      wildwood::gl_backend)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
