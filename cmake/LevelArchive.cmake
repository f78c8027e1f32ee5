# Adds a target that packs the built levels into a password-protected archive, again whenever the content has changed.
function(tablewren_level_archive target archive password)
    find_program(ZIP_EXECUTABLE zip REQUIRED)
    get_filename_component(folder "${archive}" DIRECTORY)
    add_custom_command(OUTPUT "${archive}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
        COMMAND "${CMAKE_COMMAND}" -E rm -f "${archive}"
        COMMAND "${ZIP_EXECUTABLE}" --quiet --recurse-paths --junk-paths --password "${password}" "${archive}"
                "${PROJECT_BINARY_DIR}/content/game/scene/levels" --include *.tmx
        DEPENDS content "${PROJECT_BINARY_DIR}/content/manifest.json"
        COMMENT "Packing the levels"
        VERBATIM)
    add_custom_target(${target} DEPENDS "${archive}")
endfunction()
