# Programs look for assets beside themselves: "assets" holds what we write, "generated" what the build derives.
set(GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED_DIR})
file(RELATIVE_PATH assets_from_build ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets_from_build} ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

add_custom_target(brimwald-assets)

# Runs "tools/<script> <source folder> <generated folder>" whenever a file that matches one of the patterns changes.
function(brimwald_generator name script)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${ARGN})
    set(stamp ${CMAKE_BINARY_DIR}/${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/${script} ${CMAKE_SOURCE_DIR} ${GENERATED_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS tools/${script} ${inputs}
        COMMENT "Generating ${name}")
    add_custom_target(brimwald-${name} DEPENDS ${stamp})
    add_dependencies(brimwald-assets brimwald-${name})
endfunction()

brimwald_generator(texts write_text_tables.py assets/Localization/*.json src/localization/Localization*.h)
brimwald_generator(icons extract_icons.py assets/*.json)

# Runs "<program> <generated folder>" whenever the program or a file that matches one of the patterns changes: for
# content that only the game's own code can make.
function(brimwald_program_generator name program)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${ARGN})
    set(stamp ${CMAKE_BINARY_DIR}/${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${program} ${GENERATED_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${program} ${inputs}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        COMMENT "Generating ${name}")
    add_custom_target(brimwald-${name} DEPENDS ${stamp})
    add_dependencies(brimwald-assets brimwald-${name})
endfunction()
