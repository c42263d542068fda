# Includes are written from the project's root ("Engine/Scene/Node.h"), yet the root is on no include
# path. Each library offers a link to its own folder instead, so a header is found only by the targets
# that link its library, and an include that points the wrong way fails to build.

# Lets `target`, and whatever links it, include the headers under the current folder.
function(lumi_offer_headers target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# A static library of every source under the current folder but a program's `main.cpp`.
function(lumi_add_library target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    lumi_offer_headers(${target})
endfunction()

# Makes the named system headers, which any file could otherwise reach, an error inside `target`.
function(lumi_forbid_headers target)
    set(root ${PROJECT_BINARY_DIR}/include/${target}-forbidden)
    foreach(header IN LISTS ARGN)
        file(CONFIGURE OUTPUT ${root}/${header} CONTENT "#error \"${target} may not include ${header}\"\n")
    endforeach()
    target_include_directories(${target} BEFORE PRIVATE ${root})
endfunction()
