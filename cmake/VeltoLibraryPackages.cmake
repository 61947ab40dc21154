# The Debian packages that installed the libraries the build links, asked of dpkg by the files
# themselves: a package's name changes between releases (a new soname, the t64 renames), its files'
# names do not.

# velto_linked_library_file(<variable> <target> [<name>]): the library file the imported <target>
# links; of a target that links several (a pkg-config target), the one of library <name> ("Imath"
# for libImath-3_1.so). Stops the configuration unless there is exactly one.
function(velto_linked_library_file variable target)
  get_target_property(files ${target} IMPORTED_LOCATION)
  if(NOT files)
    get_target_property(configurations ${target} IMPORTED_CONFIGURATIONS)
    foreach(configuration IN LISTS configurations)
      get_target_property(files ${target} IMPORTED_LOCATION_${configuration})
      if(files)
        break()
      endif()
    endforeach()
  endif()
  if(NOT files)
    # pkg-config's targets link the files its search found, by their paths.
    get_target_property(files ${target} INTERFACE_LINK_LIBRARIES)
    list(FILTER files INCLUDE REGEX "^/")
  endif()
  if(ARGC GREATER 2)
    list(FILTER files INCLUDE REGEX "/lib${ARGV2}[-.][^/]*$")
  endif()
  list(LENGTH files count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${target} ${ARGV2}: expected one library file, found ${count} (${files})")
  endif()
  set(${variable} "${files}" PARENT_SCOPE)
endfunction()

# The names dpkg may know a file by: with /usr merged into /, a package lists either /lib/… or
# /usr/lib/…, whichever its release installed to.
function(_velto_dpkg_names variable file)
  if(file MATCHES "^/usr(/.+)$")
    set(other "${CMAKE_MATCH_1}")
  else()
    set(other "/usr${file}")
  endif()
  set(${variable} "${file}" "${other}" PARENT_SCOPE)
endfunction()

# velto_owning_packages(<variable> <file>...): the package that installed each file, in the order of
# the files, without its architecture ("zlib1g" for "zlib1g:amd64"). A file is taken where its links
# lead: libz.so, which the build names, is the -dev package's link to the library's own file. One
# dpkg-query answers for all of them; VELTO_DPKG_QUERY names another program to ask. Stops the
# configuration at a file that no package installed.
function(velto_owning_packages variable)
  set(query dpkg-query)
  if(VELTO_DPKG_QUERY)
    set(query "${VELTO_DPKG_QUERY}")
  endif()
  set(files)
  set(asked)
  foreach(file IN LISTS ARGN)
    file(REAL_PATH "${file}" resolved)
    list(APPEND files "${resolved}")
    _velto_dpkg_names(names "${resolved}")
    list(APPEND asked ${names})
  endforeach()
  # It ends with 1 when any name is unknown, as one of each file's two is on a merged /usr.
  execute_process(COMMAND ${query} -S ${asked} OUTPUT_VARIABLE listed ERROR_QUIET RESULT_VARIABLE result)
  if(NOT result MATCHES "^[01]$")
    message(FATAL_ERROR "${query} -S could not be asked which packages installed the libraries: ${result}")
  endif()

  # Lines such as "zlib1g:amd64: /lib/x86_64-linux-gnu/libz.so.1.2.13", several packages separated by
  # ", " before the path; a diversion's lines match no package name.
  set(package_name "[a-z0-9][a-z0-9+.-]+")
  string(REPLACE "\n" ";" lines "${listed}")
  set(owners)
  foreach(line IN LISTS lines)
    if(line MATCHES "^(${package_name})(:[a-z0-9-]+)?(, ${package_name}(:[a-z0-9-]+)?)*: (/.+)$")
      list(APPEND owners "${CMAKE_MATCH_5}|${CMAKE_MATCH_1}")
    endif()
  endforeach()

  set(packages)
  foreach(file IN LISTS files)
    _velto_dpkg_names(names "${file}")
    set(package "")
    foreach(owner IN LISTS owners)
      string(REPLACE "|" ";" owner "${owner}")
      list(GET owner 0 path)
      if(path IN_LIST names)
        list(GET owner 1 package)
        break()
      endif()
    endforeach()
    if(NOT package)
      message(FATAL_ERROR "No package installed ${file}, which the build links: its licence text is the "
        "copyright file of that package")
    endif()
    list(APPEND packages "${package}")
  endforeach()
  set(${variable} ${packages} PARENT_SCOPE)
endfunction()
