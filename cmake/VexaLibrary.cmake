# One static library per top folder, made of every source below it. New files are picked up at the
# next build without editing a list.
function(vexa_folder_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  vexa_layer_include_root(${name} "${dir}")
  vexa_autogen_follows_sources(${name})
endfunction()

# Each layer's own include root: <build>/include/<layer>/<layer> is a link to the source folder, so
# "lib/controller/X.h" still names the file, while a layer sees only the roots of what it links.
function(vexa_layer_include_root target dir)
  get_filename_component(layer "${dir}" NAME)
  set(root "${CMAKE_BINARY_DIR}/include/${layer}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${dir}" "${root}/${layer}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# With Ninja, a target's moc step reruns only when a file it scanned last time changes, so a header
# that a re-glob newly brings in (a merge adding a Q_OBJECT class) was never moc'ed and its class
# failed to link. When the target's list of sources changes, its moc step is marked out of date.
function(vexa_autogen_follows_sources target)
  get_target_property(sources ${target} SOURCES)
  list(SORT sources)
  list(JOIN sources "\n" listed)
  set(listing "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt")
  set(before "")
  if(EXISTS "${listing}")
    file(READ "${listing}" before)
  endif()
  if(NOT before STREQUAL listed)
    file(WRITE "${listing}" "${listed}")
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
  endif()
endfunction()
