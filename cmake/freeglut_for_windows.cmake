# Debian has no Windows build of freeglut, so the Windows build makes its own
# from Debian's freeglut source package: fetched and built as a static library
# with the same cross compiler, inside this build folder, once. GLUT::GLUT then
# names it as it names the system's freeglut on Linux.
set(freeglut_dir ${CMAKE_BINARY_DIR}/freeglut)
set(freeglut_library ${freeglut_dir}/install/lib/libglut.a)

function(freeglut_step what)
    execute_process(COMMAND ${ARGN}
                    WORKING_DIRECTORY ${freeglut_dir}
                    OUTPUT_FILE ${freeglut_dir}/${what}.log ERROR_FILE ${freeglut_dir}/${what}.log
                    RESULT_VARIABLE failed)
    if(failed)
        file(READ ${freeglut_dir}/${what}.log log)
        message(FATAL_ERROR "freeglut for Windows: the ${what} failed:\n${log}")
    endif()
endfunction()

if(NOT EXISTS ${freeglut_library})
    message(STATUS "Building freeglut for Windows from Debian's source package")
    file(REMOVE_RECURSE ${freeglut_dir})
    file(MAKE_DIRECTORY ${freeglut_dir})
    freeglut_step(download
        sh ${PROJECT_SOURCE_DIR}/scripts/lib/fetch-freeglut-source.sh ${freeglut_dir}/source)
    freeglut_step(configuration
        ${CMAKE_COMMAND} -S ${freeglut_dir}/source/freeglut -B ${freeglut_dir}/build
        -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DCMAKE_BUILD_TYPE=Release
        # No path of this build folder in the library, as in the game's own files.
        -DCMAKE_C_FLAGS=-ffile-prefix-map=${freeglut_dir}/=
        -DCMAKE_INSTALL_PREFIX=${freeglut_dir}/install
        -DFREEGLUT_BUILD_SHARED_LIBS=OFF -DFREEGLUT_BUILD_STATIC_LIBS=ON
        -DFREEGLUT_BUILD_DEMOS=OFF -DFREEGLUT_REPLACE_GLUT=ON)
    freeglut_step(build ${CMAKE_COMMAND} --build ${freeglut_dir}/build --parallel)
    freeglut_step(installation ${CMAKE_COMMAND} --install ${freeglut_dir}/build)
endif()

# Set ahead of FindGLUT, which then only checks them: its own search would look
# in the cross compiler's folders alone.
set(GLUT_INCLUDE_DIR ${freeglut_dir}/install/include CACHE PATH "freeglut's headers")
set(GLUT_glut_LIBRARY_RELEASE ${freeglut_library} CACHE FILEPATH "freeglut, static")
find_package(GLUT REQUIRED)
# The drawing code and the shell are built against freeglut's headers alone, so
# every file is told that the library is static. Linking it brings the Windows
# libraries it calls.
add_compile_definitions(FREEGLUT_STATIC)
set_property(TARGET GLUT::GLUT APPEND PROPERTY INTERFACE_LINK_LIBRARIES
             OpenGL::GLU OpenGL::GL winmm gdi32)
