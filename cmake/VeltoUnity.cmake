# VELTO_UNITY_BUILD compiles each target's files in groups, each group as one file: the Qt, QCoro and
# standard headers that every file of ours includes are then read once a group instead of once a
# file, which is most of a compile. A build from nothing takes a fraction of the time; an edit
# recompiles its file's group. Files go into groups by cmake/unity-groups.awk, which keeps apart
# files that define the same name at file level; the groups are made when CMake configures, so
# scripts/build and scripts/test configure again before each build of such a folder.
#
# The group files are our own rather than CMake's UNITY_BUILD: CMake's include each file by its
# absolute path, so in another clone (CI's, in a new folder each time) every group's text differed,
# and ccache, missing it in its direct lookup, ran the preprocessor over each group to find it.
# Ours (<build>/<folder>/unity/<target>/group_<n>.cpp) include each file by its path from there,
# the same in every clone.
option(VELTO_UNITY_BUILD "Compile each target's files in groups, one compile a group" OFF)
set(VELTO_UNITY_BATCH 16 CACHE STRING "Most files in one unity group")

# A target of many groups that draws (the screens, the toolkit and their tests) reads the Qt
# Widgets, QCoro and standard headers from one precompiled header, which took a screens group from
# 10 s to 7 s, a one-file group from 2.8 s to 0.7 s.
set(VELTO_UNITY_PCH_GROUPS 8 CACHE STRING "Fewest unity groups of a target that compiles its headers once")
set(velto_unity_pch_headers <algorithm> <functional> <memory> <optional> <utility> <QCoro/QCoroTask> <QColor>
  <QDate> <QDateTime> <QHBoxLayout> <QList> <QPainter> <QPainterPath> <QPointer> <QString> <QVBoxLayout> <QWidget>)

# Whether a target links Qt Widgets, itself or through what it links.
function(velto_links_widgets target variable)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  set(found OFF)
  foreach(library IN LISTS libraries)
    if(library STREQUAL "Qt6::Widgets")
      set(found ON)
    elseif(TARGET ${library} AND NOT library MATCHES "::")
      velto_links_widgets(${library} found)
    endif()
    if(found)
      break()
    endif()
  endforeach()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# velto_unity_groups(): called once every target exists.
function(velto_unity_groups)
  if(NOT VELTO_UNITY_BUILD)
    return()
  endif()
  find_program(VELTO_AWK awk REQUIRED)
  velto_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(TRANSFORM sources PREPEND ${source_dir}/ REGEX "^[^/]")
    list(LENGTH sources count)
    if(count LESS 2)
      continue()
    endif()
    execute_process(COMMAND ${VELTO_AWK} -v batch=${VELTO_UNITY_BATCH} -f ${PROJECT_SOURCE_DIR}/cmake/unity-groups.awk
      ${sources} OUTPUT_VARIABLE placed COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "\n$" "" placed "${placed}")
    string(REPLACE "\n" ";" placed "${placed}")
    set(groups 0)
    foreach(line IN LISTS placed)
      string(REGEX MATCH "^[0-9]+" group "${line}")
      string(REGEX REPLACE "^[0-9]+ " "" file "${line}")
      list(APPEND members_${group} ${file})
      if(group GREATER groups)
        set(groups ${group})
      endif()
    endforeach()
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(unity_dir ${binary_dir}/unity/${target})
    foreach(group RANGE 1 ${groups})
      set(text "// ${target}'s unity group ${group}, made by cmake/VeltoUnity.cmake.\n")
      foreach(file IN LISTS members_${group})
        file(RELATIVE_PATH relative ${unity_dir} ${file})
        string(APPEND text "#include \"${relative}\"\n")
      endforeach()
      unset(members_${group})
      # Written only when it changed, so that configuring again rebuilds nothing.
      file(CONFIGURE OUTPUT ${unity_dir}/group_${group}.cpp CONTENT "${text}" @ONLY)
      target_sources(${target} PRIVATE ${unity_dir}/group_${group}.cpp)
    endforeach()
    set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    if(groups GREATER_EQUAL VELTO_UNITY_PCH_GROUPS)
      velto_links_widgets(${target} draws)
      if(draws)
        target_precompile_headers(${target} PRIVATE ${velto_unity_pch_headers})
      endif()
    endif()
    # GCC takes every file a group includes for a header, and a coroutine's frame holding a type of
    # the file's anonymous namespace for a header's type that every file would define anew.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endforeach()
endfunction()
