# Gives the program folder FOLDER its subfolders, and the devices and examples that ship with the
# program. A file that is already there belongs to the user and stays as it is.
function(provide source subfolder)
    file(GLOB files "${CMAKE_CURRENT_LIST_DIR}/../res/${source}/*")
    foreach(file IN LISTS files)
        cmake_path(GET file FILENAME name)
        if(NOT EXISTS "${FOLDER}/${subfolder}/${name}")
            file(COPY "${file}" DESTINATION "${FOLDER}/${subfolder}")
        endif()
    endforeach()
endfunction()

file(MAKE_DIRECTORY "${FOLDER}/Protocol")
provide(Device Device)
provide(examples Examples)
