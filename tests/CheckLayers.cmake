# Fails when a source file includes from a folder above its own layer, or a
# window the main window's own header, so that dependencies keep running one
# way. Run as
#   cmake -DSOURCE_DIR=<src> -P tests/CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR not set")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# Each folder's layer, from the ground up. The windows the menus open share
# one layer, and none of them includes another.
set(platform_rank 0)
set(support_rank 1)
set(controls_rank 2)
set(mapwindow_rank 3)
set(search_rank 4)
set(perks_rank 4)
set(language_rank 4)
set(extras_rank 4)
set(app_rank 5)

# The windows the menus open know the main window only by its MapOperations:
# headers of the main window that no window's folder includes.
set(main_window_headers "mapwindow/frmMain.h")

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
foreach(source IN LISTS sources)
    string(REGEX MATCH "^[^/]+" folder "${source}")
    if(NOT DEFINED ${folder}_rank)
        string(APPEND faults "\n  ${source}: in a folder of no layer")
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
        if(NOT included MATCHES "/")
            continue() # a header beside the file
        endif()
        string(REGEX MATCH "^[^/]+" target "${included}")
        if(NOT DEFINED ${target}_rank)
            string(APPEND faults "\n  ${source}: includes \"${included}\", a folder of no layer")
        elseif(${target}_rank GREATER ${folder}_rank)
            string(APPEND faults "\n  ${source}: includes \"${included}\" from a layer above")
        elseif(${target}_rank EQUAL ${folder}_rank AND NOT target STREQUAL folder)
            string(APPEND faults "\n  ${source}: includes \"${included}\" from another window")
        elseif(${folder}_rank EQUAL ${search_rank} AND included IN_LIST main_window_headers)
            string(APPEND faults "\n  ${source}: includes \"${included}\", not MapOperations")
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "includes against the layers:${faults}")
endif()
message(STATUS "includes follow the layers")
