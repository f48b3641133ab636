# Helpers shared by every folder: one static library per folder, one test executable per library.

# pelva_library(NAME [DEPS targets...] [PRIVATE_DEPS targets...])
# Sources are the folder's *.cpp files; tests are tests/*.cpp, linked into NAME_tests.
function(pelva_library NAME)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${NAME} STATIC ${_src})
  target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${NAME} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(_tests)
    add_executable(${NAME}_tests ${_tests})
    target_link_libraries(${NAME}_tests PRIVATE ${NAME} ${ARG_TEST_DEPS} GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${NAME}_tests DISCOVERY_TIMEOUT 60 TEST_PREFIX "${NAME}."
      PROPERTIES ENVIRONMENT "PELVA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
endfunction()
