# Gives the program folder FOLDER its subfolders and the devices that ship with the program. A
# device file that is already there belongs to the user and stays as it is.
file(MAKE_DIRECTORY "${FOLDER}/Device" "${FOLDER}/Protocol")
file(GLOB devices "${CMAKE_CURRENT_LIST_DIR}/../res/Device/*")
foreach(device IN LISTS devices)
    cmake_path(GET device FILENAME name)
    if(NOT EXISTS "${FOLDER}/Device/${name}")
        file(COPY "${device}" DESTINATION "${FOLDER}/Device")
    endif()
endforeach()
