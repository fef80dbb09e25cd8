# One static library for each folder of src/, in the order that ARCHITECTURE.md gives.

# Sets `result` to the source files below `folder`.
function(rvde_sources result folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# Sets `result` to the folders of the floor plan, lowest first.
function(rvde_read_floors result)
  set(plan ${PROJECT_SOURCE_DIR}/ARCHITECTURE.md)
  file(STRINGS ${plan} rows REGEX "^\\| `[a-z_/*]+` +\\|")
  list(TRANSFORM rows REPLACE "^\\| `([a-z_/*]+)`.*" "\\1")
  list(FILTER rows INCLUDE REGEX "^[a-z_/*]+$")
  list(REVERSE rows)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${plan})
  set(${result} ${rows} PARENT_SCOPE)
endfunction()

# Sets `result` to the source files of one floor. Every `ui` folder belongs to the floor "*/ui".
function(rvde_floor_sources result floor)
  rvde_sources(files ${PROJECT_SOURCE_DIR}/src)
  if(floor STREQUAL "*/ui")
    list(FILTER files INCLUDE REGEX "/src/[a-z_]+/ui/")
  else()
    list(FILTER files INCLUDE REGEX "/src/${floor}/")
    list(FILTER files EXCLUDE REGEX "/src/[a-z_]+/ui/|/src/app/main.cpp$")
  endif()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# The library of platform/base is platform_base, and that of the `ui` folders is ui.
function(rvde_floor_target result floor)
  string(REPLACE "*/" "" name ${floor})
  string(REPLACE "/" "_" name ${name})
  set(${result} ${name} PARENT_SCOPE)
endfunction()

function(rvde_add_floors)
  set(nothing ${PROJECT_BINARY_DIR}/nothing.cpp)
  file(CONFIGURE OUTPUT ${nothing} CONTENT "// Stands in for a floor that has no source file.\n")
  rvde_read_floors(floors)
  set(below "")
  foreach(floor IN LISTS floors)
    rvde_floor_target(target ${floor})
    rvde_floor_sources(files ${floor})
    if(NOT files)
      set(files ${nothing})
    endif()
    add_library(${target} STATIC ${files})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${below})
    if(floor MATCHES "^platform/(base|script|tables)$")
      # Every test spends its time here, and these files seldom change.
      target_compile_options(${target} PRIVATE -O2)
    endif()
    # The earlier drawing stands beside the program: the floors above do not link it, only its tests do.
    if(NOT floor STREQUAL "earlier_drawing")
      set(below ${target})
    endif()
  endforeach()
endfunction()

# Lets `target`, and nothing above it, see the Qt modules named.
function(rvde_use_qt target)
  target_link_libraries(${target} PRIVATE ${ARGN})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()
