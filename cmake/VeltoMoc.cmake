# AUTOMOC hands moc the compiler's own include folders too, and moc then reads the whole C++
# library behind every Qt header: three times the work for the same output, since what moc needs
# from there (the compiler's predefined macros) comes from moc_predefs.h. Every target's moc runs
# through a wrapper that leaves those folders out.
#
# Each target's moc also waits only for its own sources, not for the libraries it links: moc reads
# headers, which all exist at configure time, and a screen's moc then runs beside the compiles of
# the layers under it instead of after them.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

if(DEFINED ENV{XDG_CACHE_HOME})
  set(velto_user_cache $ENV{XDG_CACHE_HOME})
else()
  set(velto_user_cache $ENV{HOME}/.cache)
endif()
set(VELTO_MOC_CACHE "${velto_user_cache}/velto/moc" CACHE PATH "Folder of moc's cached outputs (empty: no cache)")

# velto_moc_wrapper(): called once every target exists.
function(velto_moc_wrapper)
  get_target_property(VELTO_MOC Qt6::moc IMPORTED_LOCATION)
  # The wrapper names its shell by full path: every header's moc starts it, and env's search of
  # PATH for the shell took a tenth of a cache hit.
  find_program(VELTO_BASH bash REQUIRED)
  file(SHA256 ${VELTO_MOC} VELTO_MOC_SHA256)
  set(VELTO_MOC_CACHE_DEFAULT ${VELTO_MOC_CACHE})
  get_filename_component(VELTO_ROOT ${PROJECT_SOURCE_DIR} ABSOLUTE)
  file(RELATIVE_PATH VELTO_ROOT_FROM_BUILD ${PROJECT_BINARY_DIR} ${VELTO_ROOT})
  set(skipped ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
  list(TRANSFORM skipped PREPEND -I)
  list(JOIN skipped "|" VELTO_MOC_SKIPPED_INCLUDES)
  set(wrapper ${PROJECT_BINARY_DIR}/moc-wrapper)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/moc-wrapper.in ${wrapper} @ONLY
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
