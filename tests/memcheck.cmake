# Memory checks with valgrind's memcheck: no invalid access and no leak of our
# own. Not in sanitizer builds, whose runtime cannot run under valgrind.
find_program(VALGRIND valgrind)
if(VALGRIND AND NOT PUNCTAVO_SANITIZE)
  set(MEMCHECK ${VALGRIND} -q --error-exitcode=3 --leak-check=full --errors-for-leak-kinds=definite
      --suppressions=${CMAKE_CURRENT_SOURCE_DIR}/sanitizer/valgrind.supp)
  add_test(NAME memcheck.cli_draw COMMAND ${MEMCHECK} $<TARGET_FILE:punctavo-cli> -r 30 -c 60 点阵 Ab)
  add_test(NAME memcheck.cli_fit COMMAND ${MEMCHECK} $<TARGET_FILE:punctavo-cli> --fit --bold --italic --underline --angle 450 Hi 点)
  add_test(NAME memcheck.cli_banner COMMAND ${MEMCHECK} $<TARGET_FILE:punctavo-cli> Ab 点阵)
  # A lookup for every installed family, each drawing the sample.
  add_test(NAME memcheck.cli_list_fonts COMMAND ${MEMCHECK} $<TARGET_FILE:punctavo-cli> --list-fonts --sample Ab)
  # The face source asked for thousands of families: what it drops when full is freed.
  add_test(NAME memcheck.face_source COMMAND ${MEMCHECK} $<TARGET_FILE:engine_tests> --gtest_filter=RendererMatching.*)
  # The C API: every call and every refused argument, results freed as documented.
  add_test(NAME memcheck.api_calls COMMAND ${MEMCHECK} $<TARGET_FILE:api_tests>
           --gtest_filter=Render.*:Pack.*:Banner.*:*BadArguments.*:Errors.*:Values.*:*BadValues.*:CppOptions.*:CppBanner.*)
  set_tests_properties(memcheck.cli_draw memcheck.cli_fit memcheck.cli_banner memcheck.cli_list_fonts
                       memcheck.face_source memcheck.api_calls PROPERTIES LABELS memcheck TIMEOUT 300)
  if(PUNCTAVO_WITH_UI)
    # Every test of the two suites that draw in the real window; the thousand
    # draws of DrawWindowResources are left to the normal run.
    add_test(NAME memcheck.window_draw COMMAND ${MEMCHECK} $<TARGET_FILE:ui_tests>
             --gtest_filter=DrawWindow.*:*/DrawWindowComposerTest.*)
    set_tests_properties(memcheck.window_draw PROPERTIES LABELS memcheck TIMEOUT 600 RUN_SERIAL TRUE)
  endif()
endif()
