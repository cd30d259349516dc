# npm_packages(TARGET FOLDER [ALL] FILES FILE...): the npm packages that a
# package-lock.json pins, installed with `npm ci` into FOLDER of the build
# folder, beside FILE... (the package.json and package-lock.json among them,
# each named from the current source folder and copied in by its own name);
# TARGET stands for them. Installed again whenever either of the two changes.
find_program(NPM npm REQUIRED)
function(npm_packages target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "ALL" "" "FILES")
    foreach(file ${arg_FILES})
        cmake_path(GET file FILENAME name)
        configure_file(${file} ${folder}/${name} COPYONLY)
    endforeach()
    add_custom_command(OUTPUT ${folder}/node_modules/.package-lock.json
        COMMAND ${NPM} ci --no-audit --no-fund --loglevel=error
        WORKING_DIRECTORY ${folder}
        DEPENDS ${folder}/package.json ${folder}/package-lock.json
        VERBATIM)
    set(all)
    if(arg_ALL)
        set(all ALL)
    endif()
    add_custom_target(${target} ${all} DEPENDS ${folder}/node_modules/.package-lock.json)
endfunction()
