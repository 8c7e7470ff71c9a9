if(MSVC)
    add_compile_options(/W4 /WX /utf-8)
else()
    # Designated initialisers leave fields at their defaults on purpose.
    add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror -Wno-missing-field-initializers)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports overlapping copies inside std::string's operator+ that do not exist.
    add_compile_options(-Wno-restrict)
endif()

if(PELMO_SANITIZE)
    add_compile_options(-fsanitize=${PELMO_SANITIZE} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${PELMO_SANITIZE})
endif()

if(PELMO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The folder that holds the program, its devices and its plug-ins.
set(PELMO_PROGRAM_FOLDER ${PROJECT_BINARY_DIR}/bin)
set(PELMO_LAY_OUT ${CMAKE_CURRENT_LIST_DIR}/lay_out_program_folder.cmake)

# Every source file at or below a folder.
function(pelmo_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One layer: the folder core/model becomes the library pelmo_core_model. It is linked only with
# the libraries that follow, so a call into a higher layer does not link.
function(pelmo_layer folder)
    string(REPLACE "/" "_" target "pelmo_${folder}")
    pelmo_sources(sources ${folder})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARGN})
    if(folder MATCHES "^ui/")
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
    endif()
endfunction()
