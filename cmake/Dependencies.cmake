find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 bullet freetype2 harfbuzz icu-uc icu-i18n fontconfig openal sqlite3 libcurl)

# Only the engine sees these headers. Their compiler flags are left out, as they would not match the
# precompiled header's.
add_library(brimwald-third-party INTERFACE)
target_include_directories(brimwald-third-party SYSTEM INTERFACE ${Libraries_INCLUDE_DIRS})
target_link_libraries(brimwald-third-party INTERFACE ${Libraries_LINK_LIBRARIES} Threads::Threads)

# The debug console's interface library. Only the console window includes it, as <imgui/imgui.h>.
pkg_check_modules(Console REQUIRED imgui)
target_link_libraries(brimwald-third-party INTERFACE ${Console_LINK_LIBRARIES})
