# AUTOMOC hands moc the compiler's own include folders too, and moc then reads the whole C++
# library behind every Qt header: three times the work for the same output, since what moc needs
# from there (the compiler's predefined macros) comes from moc_predefs.h. Every target's moc runs
# through a wrapper that leaves those folders out.
#
# Each target's moc also waits only for its own sources, not for the libraries it links: moc reads
# headers, which all exist at configure time, and a screen's moc then runs beside the compiles of
# the layers under it instead of after them.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# velto_moc_without_compiler_headers(): called once every target exists.
function(velto_moc_without_compiler_headers)
  get_target_property(VELTO_MOC Qt6::moc IMPORTED_LOCATION)
  set(skipped ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
  list(TRANSFORM skipped PREPEND -I)
  list(JOIN skipped "|" VELTO_MOC_SKIPPED_INCLUDES)
  set(wrapper ${PROJECT_BINARY_DIR}/moc-without-compiler-headers)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/moc-without-compiler-headers.in ${wrapper} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  velto_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
    endif()
  endforeach()
endfunction()

function(velto_targets_under dir variable)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    velto_targets_under(${subdir} subdir_targets)
    list(APPEND targets ${subdir_targets})
  endforeach()
  set(${variable} ${targets} PARENT_SCOPE)
endfunction()
