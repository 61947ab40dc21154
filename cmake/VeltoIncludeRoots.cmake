# An include root that holds a link to one folder and nothing else: "<folder name>/..." then
# reaches that folder alone, and only targets given the root reach it at all.
function(velto_include_root variable folder)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${folder})
  set(root ${PROJECT_BINARY_DIR}/include_roots/${relative})
  get_filename_component(name ${folder} NAME)
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  set(${variable} ${root} PARENT_SCOPE)
endfunction()
