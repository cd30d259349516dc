# The web build, with Debian's emscripten. Emscripten carries GLUT as
# JavaScript; the game draws through a WebGL backend of its own, which makes
# the OpenGL 1 calls it uses and no other, and what emscripten's GLUT lacks
# (menus, bitmap fonts) the game brings in files of its own too, *_web.

# Emscripten's JavaScript tools look for their modules (acorn) where Debian's
# node looks; a node from elsewhere, such as NodeSource's, is told where. The
# pages' JavaScript goes through the Closure compiler from npm, which
# packaging/web installs into the build folder.
set(closure_compiler ${CMAKE_BINARY_DIR}/closure-compiler/node_modules/.bin/google-closure-compiler)
set(web_link_environment EM_CLOSURE_COMPILER=${closure_compiler})
if(EXISTS /usr/share/nodejs)
    list(APPEND web_link_environment NODE_PATH=/usr/share/nodejs)
endif()
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env ${web_link_environment})

# Emscripten's own FindOpenGL defines no targets, and the headers are in its
# compiler's own sysroot, which comes first only if not named again.
foreach(target OpenGL::GL OpenGL::GLU GLUT::GLUT)
    if(NOT TARGET ${target})
        add_library(${target} INTERFACE IMPORTED)
    endif()
endforeach()
set(OPENGL_INCLUDE_DIR "")
set(GLUT_INCLUDE_DIR "")
# Emscripten's GLUT, without the other libraries it would link of itself: not
# its OpenGL, so that the game's GL is src/web's backend alone, and a GL call
# the backend does not make fails the link. The game's OpenGL and GLU are
# vida_web; a page that wants emscripten's own WebGL asks for it (-lGL).
target_link_options(GLUT::GLUT INTERFACE -sAUTO_JS_LIBRARIES=0 -lglut)

# Lighter: the game throws no exception and asks no type at run time, and the
# optimiser, working for size, sees the whole program at once when linking.
add_compile_options(-Oz -flto -fno-exceptions -fno-rtti)

# web_scripts(TARGET SCRIPT...): the JavaScript halves of a library's files,
# given to the link of whatever uses it; a change to one links the page again
# (web_script_dependencies).
function(web_scripts target)
    foreach(script ${ARGN})
        set(path ${CMAKE_CURRENT_SOURCE_DIR}/${script})
        target_link_options(${target} INTERFACE "SHELL:--js-library ${path}")
        set_property(TARGET ${target} APPEND PROPERTY VIDA_WEB_SCRIPTS ${path})
    endforeach()
endfunction()

# web_script_dependencies(PROGRAM LIBRARY...)
function(web_script_dependencies program)
    foreach(library ${ARGN})
        get_target_property(scripts ${library} VIDA_WEB_SCRIPTS)
        if(scripts)
            set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${scripts})
        endif()
    endforeach()
endfunction()

# web_page_program(PROGRAM): the program, once linked into its page, carried
# there as a string of bytes rather than base64, which gzip compresses nearly
# as well as the bytes themselves (packaging/web/program_as_bytes.py, on the
# Python emscripten's own tools run on). CMake takes a program's post-link
# steps only from the directory that makes it, which calls this.
find_program(PYTHON3 python3 REQUIRED)
function(web_page_program program)
    add_custom_command(TARGET ${program} POST_BUILD
        COMMAND ${PYTHON3} ${PROJECT_SOURCE_DIR}/packaging/web/program_as_bytes.py
                $<TARGET_FILE:${program}>
        VERBATIM)
endfunction()
