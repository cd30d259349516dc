# The web build, with Debian's emscripten. Emscripten carries OpenGL, GLU and
# GLUT itself, as JavaScript over WebGL, with OpenGL 1 emulated; what its GLUT
# lacks (menus, bitmap fonts) the game brings in files of its own, *_web.

# Emscripten's JavaScript tools look for their modules (acorn) where Debian's
# node looks; a node from elsewhere, such as NodeSource's, is told where.
if(EXISTS /usr/share/nodejs)
    set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()

# Emscripten's own FindOpenGL defines no targets, and the headers are in its
# compiler's own sysroot, which comes first only if not named again.
foreach(target OpenGL::GL OpenGL::GLU GLUT::GLUT)
    if(NOT TARGET ${target})
        add_library(${target} INTERFACE IMPORTED)
    endif()
endforeach()
set(OPENGL_INCLUDE_DIR "")
set(GLUT_INCLUDE_DIR "")
target_link_options(OpenGL::GL INTERFACE -sLEGACY_GL_EMULATION=1)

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
