# Checks a manifest without building anything:
#   cmake -DMANIFEST=resources/manifest.txt -P resources/check_manifest.cmake
# Prints the number of resources, or stops at the first fault.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/manifest.cmake)
set(_om2_keys "")
set(_om2_entries "")
get_filename_component(MANIFEST ${MANIFEST} ABSOLUTE)
_om2_read_manifest(${MANIFEST} 0)
list(LENGTH _om2_entries n)
message(STATUS "${MANIFEST}: ${n} resources")
