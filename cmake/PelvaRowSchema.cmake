# pelva_row_schema(TARGET schema.rows...)
# Generates the typed row views of each row schema (scripts/generate_rows.py) into the build
# tree, <name>RowViews.h and .cpp beside where the schema stands, and adds them to TARGET.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(PELVA_ROWS_GENERATOR ${PROJECT_SOURCE_DIR}/scripts/generate_rows.py CACHE INTERNAL "")
set(PELVA_ROWS_DIR ${CMAKE_BINARY_DIR}/generated-rows CACHE INTERNAL "")

function(pelva_row_schema TARGET)
  foreach(_schema ${ARGN})
    get_filename_component(_abs ${_schema} ABSOLUTE)
    file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_abs})
    get_filename_component(_dir ${_rel} DIRECTORY)
    get_filename_component(_stem ${_rel} NAME_WE)
    set(_h ${PELVA_ROWS_DIR}/${_dir}/${_stem}RowViews.h)
    set(_cpp ${PELVA_ROWS_DIR}/${_dir}/${_stem}RowViews.cpp)
    add_custom_command(OUTPUT ${_h} ${_cpp}
      COMMAND ${Python3_EXECUTABLE} ${PELVA_ROWS_GENERATOR} ${_abs} --name ${_rel}
              --header ${_h} --source ${_cpp} --include ${_dir}/${_stem}RowViews.h
      DEPENDS ${_abs} ${PELVA_ROWS_GENERATOR}
      COMMENT "Generating the row views of ${_rel}"
      VERBATIM)
    target_sources(${TARGET} PRIVATE ${_h} ${_cpp})
  endforeach()
  target_include_directories(${TARGET} PUBLIC ${PELVA_ROWS_DIR})
endfunction()
