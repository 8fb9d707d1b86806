# om2_resource_bundle(TARGET MANIFEST [PACK_PICTURES])
# Makes TARGET, an object library that embeds every file MANIFEST lists (and
# the lists it INCLUDEs) into whatever links it, with the table the resource
# calls search (platform/res/bundle.h). A program links at most one bundle.
# With PACK_PICTURES every PNG bitmap is embedded as the packed picture
# tools/pack-picture makes of it, which loads without decoding.
#
# Manifest lines: "TYPE NAME FILE" or "INCLUDE FILE"; '#' starts a comment;
# FILE is relative to the list that names it. A missing file, an unknown type
# or a name given twice stops the configuration with the file and line.

include(${CMAKE_CURRENT_LIST_DIR}/manifest.cmake)

function(om2_resource_bundle target manifest)
  cmake_parse_arguments(PARSE_ARGV 2 arg "PACK_PICTURES" "" "")
  set(packed_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_packed)
  set(packed "")
  set(_om2_keys "")
  set(_om2_entries "")
  get_filename_component(manifest ${manifest} ABSOLUTE)
  _om2_read_manifest(${manifest} 0)

  set(asm "")
  set(decls "")
  set(table "")
  set(files "")
  set(i 0)
  foreach(entry IN LISTS _om2_entries)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 type)
    list(GET parts 1 name)
    list(GET parts 2 path)
    if(arg_PACK_PICTURES AND type STREQUAL "BITMAP" AND path MATCHES "\\.png$")
      set(source ${path})
      set(path ${packed_dir}/${name}.pic)
      add_custom_command(OUTPUT ${path}
                         COMMAND ${CMAKE_COMMAND} -E make_directory ${packed_dir}
                         COMMAND om2-pack-picture ${source} ${path}
                         DEPENDS ${source} om2-pack-picture VERBATIM)
      list(APPEND packed ${path})
    endif()
    string(APPEND asm "om2_res_${i}:\n    .incbin \"${path}\"\nom2_res_${i}_end:\n    .byte 0\n    .balign 8\n")
    string(APPEND decls "extern \"C\" const unsigned char om2_res_${i}[], om2_res_${i}_end[];\n")
    string(APPEND table "    {\"${type}\", \"${name}\", om2_res_${i}, om2_res_${i}_end},\n")
    list(APPEND files ${path})
    math(EXPR i "${i} + 1")
  endforeach()

  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  if(i EQUAL 0)
    set(body "extern \"C\" const w32::plat::ResourceBundle om2_resource_bundle{nullptr, 0};\n")
  else()
    set(body "asm(R\"om2(\n    .section .rodata\n    .balign 8\n${asm}    .previous\n)om2\");\n\n"
             "${decls}\nnamespace {\nconst w32::plat::ResourceEntry kEntries[] = {\n${table}};\n}\n\n"
             "extern \"C\" const w32::plat::ResourceBundle om2_resource_bundle{kEntries, ${i}};\n")
  endif()
  file(CONFIGURE OUTPUT ${out} CONTENT
       "// Made by resources/bundle.cmake from ${manifest}.\n#include \"res/bundle.h\"\n\nextern \"C\" const w32::plat::ResourceBundle om2_resource_bundle;\n\n${body}"
       @ONLY)
  add_library(${target} OBJECT ${out})
  if(packed)
    add_custom_target(${target}_pictures DEPENDS ${packed})
    add_dependencies(${target} ${target}_pictures)
  endif()
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/platform
                             ${CMAKE_SOURCE_DIR}/platform/include)
  set_source_files_properties(${out} PROPERTIES OBJECT_DEPENDS "${files}")
endfunction()
