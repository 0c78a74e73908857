# One place that registers every test, so that each GUI test gets the
# offscreen platform whatever directory defines it.
find_package(GTest REQUIRED)

# vorel_test(NAME nom SOURCES ... LIBS ... [GUI])
# GTest programs link GTest::gtest_main; Qt Test programs (QTEST) bring their own main.
function(vorel_test)
  cmake_parse_arguments(T "GUI;QTEST" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_QTEST)
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  else()
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest GTest::gtest_main ${T_LIBS})
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  if(T_GUI)
    set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
