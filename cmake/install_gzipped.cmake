# Installs FILE as FILE.gz into DESTINATION (for COMPONENT, when given),
# compressed the way Debian ships manual pages and changelogs: gzip -9 with no
# name or time stamp inside. A file installed to several places is compressed once.
function(install_gzipped file destination)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "COMPONENT" "")
  get_filename_component(name ${file} NAME)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  if(NOT TARGET gzip_${name})
    add_custom_command(OUTPUT ${compressed}
      COMMAND gzip -9 --no-name --stdout ${file} > ${compressed}
      DEPENDS ${file} VERBATIM)
    add_custom_target(gzip_${name} ALL DEPENDS ${compressed})
  endif()
  if(arg_COMPONENT)
    install(FILES ${compressed} DESTINATION ${destination} COMPONENT ${arg_COMPONENT})
  else()
    install(FILES ${compressed} DESTINATION ${destination})
  endif()
endfunction()
