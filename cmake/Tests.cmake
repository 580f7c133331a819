find_package(GTest CONFIG REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

qelmara_precompiled_header(qelmara_test_pch HEADERS <gtest/gtest.h> <gmock/gmock.h> LINKS GTest::gmock)

# The folder's sources and those of its subfolders, but for the subfolders that are libraries of their own.
function(qelmara_support_library name folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${excluded}/")
  endforeach()
  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/qelmara_test_pch.cpp)
  target_include_directories(${name} PUBLIC tests)
  target_link_libraries(${name} PUBLIC ${ARG_UNPARSED_ARGUMENTS})
  target_precompile_headers(${name} REUSE_FROM qelmara_test_pch)
endfunction()

qelmara_support_library(qelmara_test_support tests/support qelmara_app_rules GTest::gmock EXCLUDE support/ui)
qelmara_support_library(qelmara_ui_test_support tests/support/ui qelmara_test_support qelmara_app)

# The longest test takes seconds, the longest share of a program a minute. A clip's playback can stall inside the
# system's media library under heavy load, so a test or a share is stopped well before the default; sanitized builds
# run slower.
if(CMAKE_CXX_FLAGS MATCHES "sanitize")
  set(test_timeout 600)
  set(program_timeout 3600)
else()
  set(test_timeout 120)
  set(program_timeout 600)
endif()

# Each folder of tests is a program <folder>_test, and its name is their ctest label. Every test starts from a fresh
# game, so ctest runs a program in a few shares, each of them in one process and in a new order every time (the
# program prints its seed, which --gtest_random_seed takes back). With QELMARA_TEST_SHARES at 0, each test has a process
# and a ctest name of its own, for ctest -R.
set(QELMARA_TEST_SHARES 4 CACHE STRING "The processes that share each test program, or 0 for one a test")
file(GLOB_RECURSE test_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} tests/*_test.cpp)
list(FILTER test_files EXCLUDE REGEX "^tests/support/")
list(TRANSFORM test_files REPLACE "/[^/]*$" "" OUTPUT_VARIABLE test_folders)
list(REMOVE_DUPLICATES test_folders)
foreach(folder ${test_folders})
  get_filename_component(label ${folder} NAME)
  set(support qelmara_test_support)
  if(folder MATCHES "^tests/(engine|ui|app)" AND NOT folder MATCHES "^tests/app/rules")
    set(support qelmara_ui_test_support)
  endif()
  # Screens mirror the features that they show, so their folders may share a name.
  if(folder MATCHES "^tests/ui/")
    set(label ui_${label})
  endif()
  qelmara_program(${label}_test SOURCES ${folder}/*.cpp HEADER qelmara_test_pch LINKS ${support})
  if(QELMARA_TEST_SHARES EQUAL 0)
    gtest_discover_tests(${label}_test DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
      PROPERTIES LABELS ${label} TIMEOUT ${test_timeout} ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  else()
    math(EXPR last_share "${QELMARA_TEST_SHARES} - 1")
    foreach(share RANGE ${last_share})
      add_test(NAME ${label}_test.${share} COMMAND ${label}_test --gtest_shuffle)
      set_tests_properties(${label}_test.${share} PROPERTIES LABELS ${label} TIMEOUT ${program_timeout} ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${QELMARA_TEST_SHARES};GTEST_SHARD_INDEX=${share}")
    endforeach()
  endif()
endforeach()

# The long play's choice of heir is tested beside the program that plays by it.
if(TARGET heir_test)
  target_sources(heir_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/sim/heir_choice.cpp)
endif()

# The engine's own tests may speak to Qt, as the window system does.
if(TARGET engine_test)
  target_link_libraries(engine_test PRIVATE Qt6::Gui Qt6::Quick)
  target_compile_definitions(engine_test PRIVATE QT_NO_KEYWORDS)
endif()

qelmara_program(qelmara-shots SOURCES tests/shots/*.cpp tests/shots/*/*.cpp HEADER qelmara_test_pch LINKS qelmara_ui_test_support)
qelmara_program(qelmara-sim SOURCES tests/sim/*.cpp HEADER qelmara_test_pch LINKS qelmara_test_support)
if(TARGET qelmara-sim)
  # A few whole lives of a clan, each failing on the first error log or broken rule. One whose clan dies out first
  # is skipped.
  foreach(seed 1 3 5)
    add_test(NAME LongPlay.Seed${seed} COMMAND qelmara-sim --seed ${seed} --years 60)
    set_tests_properties(LongPlay.Seed${seed} PROPERTIES LABELS sim TIMEOUT 600 SKIP_RETURN_CODE 3)
  endforeach()
  # Every year is saved, loaded and saved again, and must come out the same; and the reloaded game must go on as the
  # one that was never reloaded.
  set(reload_dir ${CMAKE_BINARY_DIR}/long_play_reload)
  add_test(NAME LongPlay.ReloadEveryYear COMMAND sh -c
    "set -e; rm -rf '${reload_dir}'; mkdir -p '${reload_dir}'; cd '${reload_dir}'; \
     '$<TARGET_FILE:qelmara-sim>' --seed 4 --years 40 --reload-every 1 --data-dir reloaded > reloaded.txt; \
     '$<TARGET_FILE:qelmara-sim>' --seed 4 --years 40 --data-dir plain > plain.txt; \
     grep -o 'digest=[0-9a-f]*' reloaded.txt > reloaded.digests; grep -o 'digest=[0-9a-f]*' plain.txt > plain.digests; \
     cmp plain.digests reloaded.digests")
  set_tests_properties(LongPlay.ReloadEveryYear PROPERTIES LABELS sim TIMEOUT 600 SKIP_RETURN_CODE 3)
  # The player sells or ships the treasures that no order asks for, so that each year's harvest finds room: they lie
  # one to a slot, fifteen to a page, and a store left to fill sold every later harvest at a fifth of its price.
  set(store_dir ${CMAKE_BINARY_DIR}/long_play_store)
  add_test(NAME LongPlay.StoreKeepsRoom COMMAND sh -c
    "set -e; rm -rf '${store_dir}'; mkdir -p '${store_dir}'; cd '${store_dir}'; \
     '$<TARGET_FILE:qelmara-sim>' --seed 3 --years 80 > years.txt; \
     awk '/^year=/ { n++; for (i = 1; i <= NF; i++) { split($i, f, \"=\"); \
       if ((f[1] == \"store_overflow\" && f[2] > 0) || (f[1] == \"treasures\" && f[2] > 5)) bad++ } } \
       END { exit !(n > 0 && bad == 0) }' years.txt")
  set_tests_properties(LongPlay.StoreKeepsRoom PROPERTIES LABELS sim TIMEOUT 600 SKIP_RETURN_CODE 3)
  # The clan handed over after decades has had the year's free rites held and its steward's seat kept: the blessing
  # tree has grown and a steward serves.
  set(rites_dir ${CMAKE_BINARY_DIR}/long_play_rites)
  add_test(NAME LongPlay.KeepsRitesAndSteward COMMAND sh -c
    "set -e; rm -rf '${rites_dir}'; mkdir -p '${rites_dir}'; cd '${rites_dir}'; \
     '$<TARGET_FILE:qelmara-sim>' --seed 5 --years 60 --census > years.txt; \
     awk '/^census / { bless = -1; steward = -1; for (i = 1; i <= NF; i++) { split($i, f, \"=\"); \
       if (f[1] == \"bless\") bless = f[2]; if (f[1] == \"steward\") steward = f[2] } } \
       END { exit !(bless > 0 && steward > 0) }' years.txt")
  set_tests_properties(LongPlay.KeepsRitesAndSteward PROPERTIES LABELS sim TIMEOUT 600 SKIP_RETURN_CODE 3)
  # The clan brings up its young: the steward trains the heir, a school takes the children, and the heir stands out in
  # an art, where the clan left to the year's enrolment raised heirs of a few points. Seventy years, since a house seats
  # its first school between its twentieth and fortieth year; how many more it raises by then waits on the world's
  # purse (one world had one, others five), so the check asks only what the clan's choices give.
  set(young_dir ${CMAKE_BINARY_DIR}/long_play_young)
  add_test(NAME LongPlay.RaisesTheYoung COMMAND sh -c
    "set -e; rm -rf '${young_dir}'; mkdir -p '${young_dir}'; cd '${young_dir}'; \
     '$<TARGET_FILE:qelmara-sim>' --seed 1 --years 70 --census > years.txt; \
     awk '/^census / { for (i = 1; i <= NF; i++) { split($i, f, \"=\"); \
       if (f[1] == \"focus\" && f[2] > focus) focus = f[2]; if (f[1] == \"students\" && f[2] > students) students = f[2]; \
       if (f[1] == \"heir_arts\" && f[2] != \"-\") { split(f[2], h, \":\"); n = split(h[2], a, \",\"); \
         for (j = 1; j <= n; j++) if (a[j] + 0 > heir) heir = a[j] + 0 } } } \
       END { exit !(focus > 0 && students > 0 && heir >= 20) }' years.txt")
  set_tests_properties(LongPlay.RaisesTheYoung PROPERTIES LABELS sim TIMEOUT 600 SKIP_RETURN_CODE 3)
  # The young's lessons wait for the store's 续命散: a house that spent its purse on them held none in its teens and
  # lost its warned in the years that the merchant stayed away. From the fifteenth year, when the lessons begin, every
  # visit of the merchant with a 续命散 on his copper shelf leaves the store with two, or with all that he brought.
  set(pills_dir ${CMAKE_BINARY_DIR}/long_play_pills)
  add_test(NAME LongPlay.KeepsPillsBeforeLessons COMMAND sh -c
    "set -e; rm -rf '${pills_dir}'; mkdir -p '${pills_dir}'; cd '${pills_dir}'; \
     '$<TARGET_FILE:qelmara-sim>' --seed 24 --years 70 --cures > years.txt; \
     awk '/^cures / { for (i = 1; i <= NF; i++) { split($i, f, \"=\"); if (f[1] == \"year\") year = f[2]; \
         if (f[1] == \"merchant\") merchant = f[2]; if (f[1] == \"copper_shelf\") { split(f[2], s, \"/\"); offered = s[1] } \
         if (f[1] == \"held\") { split(f[2], h, \"/\"); held = h[1] } } } \
       /^pills / { for (i = 1; i <= NF; i++) { split($i, f, \"=\"); \
           if (f[1] == \"came_merchant\") { split(f[2], c, \"/\"); came = c[1] } } \
         if (year >= 15 && merchant == 1 && offered > 0) { visits++; want = held + offered < 2 ? held + offered : 2; \
           if (held + came < want) bad++ } } \
       END { exit !(visits > 0 && bad == 0) }' years.txt")
  set_tests_properties(LongPlay.KeepsPillsBeforeLessons PROPERTIES LABELS sim TIMEOUT 600 SKIP_RETURN_CODE 3)
  # Damaged copies of a real slot are each refused with a tip, or load and play a year, or stop with a logged error.
  add_test(NAME LongPlay.SlotMutations COMMAND qelmara-sim --mutate 300 --seed 2 --years 6 --jobs 2)
  set_tests_properties(LongPlay.SlotMutations PROPERTIES LABELS sim TIMEOUT 600)
  # A slot left by one run goes on in the next.
  set(resume_dir ${CMAKE_BINARY_DIR}/long_play_resume)
  add_test(NAME LongPlay.Resume COMMAND sh -c
    "rm -rf '${resume_dir}' && '$<TARGET_FILE:qelmara-sim>' --seed 5 --years 10 --data-dir '${resume_dir}' && '$<TARGET_FILE:qelmara-sim>' --years 20 --data-dir '${resume_dir}' --resume")
  set_tests_properties(LongPlay.Resume PROPERTIES LABELS sim TIMEOUT 600 SKIP_RETURN_CODE 3)
  # Killed at a random moment of its run and resumed in a new process, it is the same game as one never killed.
  add_test(NAME LongPlay.KillAndResume COMMAND ${QELMARA_PYTHON} ${CMAKE_SOURCE_DIR}/tests/sim/kill_and_resume.py
    $<TARGET_FILE:qelmara-sim> --kills 3 --seed 6 --window 6 --years 10)
  set_tests_properties(LongPlay.KillAndResume PROPERTIES LABELS sim TIMEOUT 600)
  # A slot that cannot be resumed, or a data folder that cannot be made, ends the run with its message and status 1.
  set(refused_dir ${CMAKE_BINARY_DIR}/long_play_refused)
  add_test(NAME LongPlay.ResumeRefused COMMAND sh -c
    "rm -rf '${refused_dir}' && mkdir -p '${refused_dir}/Saves/.slot-transactions/t' && \
     printf '{broken' > '${refused_dir}/Saves/.slot-transactions/t/transaction.json' && \
     { '$<TARGET_FILE:qelmara-sim>' --years 2 --data-dir '${refused_dir}' --resume; test $? -eq 1; } && \
     { '$<TARGET_FILE:qelmara-sim>' --years 2 --data-dir /proc/qelmara-sim --resume; test $? -eq 1; }")
  set_tests_properties(LongPlay.ResumeRefused PROPERTIES LABELS sim TIMEOUT 600)
endif()
qelmara_program(qelmara-tapper SOURCES tests/tapper/*.cpp tests/sim/world_checks.cpp HEADER qelmara_test_pch LINKS qelmara_ui_test_support)
if(TARGET qelmara-tapper)
  # A short stretch of random play from the menu onwards; the long runs take more seeds and taps.
  foreach(seed 1 2)
    add_test(NAME RandomTaps.Seed${seed} COMMAND qelmara-tapper --seed ${seed} --taps 300)
    set_tests_properties(RandomTaps.Seed${seed} PROPERTIES LABELS tapper TIMEOUT 600 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endforeach()
endif()
qelmara_program(qelmara-bench SOURCES bench/*.cpp bench/*/*.cpp HEADER qelmara_test_pch
  LINKS benchmark::benchmark_main qelmara_ui_test_support)

add_test(NAME MapTool COMMAND ${QELMARA_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/map_tool_test.py)
set_tests_properties(MapTool PROPERTIES LABELS map)
add_test(NAME LayoutReader COMMAND ${QELMARA_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/layout_reader_test.py)
set_tests_properties(LayoutReader PROPERTIES LABELS rules)

# Every public method under src/ has a caller outside the tests and outside its own class; the tool names any that
# has none, but for those that own_class_methods.txt still lists.
add_test(NAME UncalledMethods COMMAND ${QELMARA_PYTHON} ${CMAKE_SOURCE_DIR}/tools/uncalled_methods.py --with-own-class ${CMAKE_SOURCE_DIR})
set_tests_properties(UncalledMethods PROPERTIES LABELS rules)

# A refusal is worded once, in the rule that refuses; the screens ask the rule.
add_test(NAME RepeatedRefusals COMMAND ${QELMARA_PYTHON} ${CMAKE_SOURCE_DIR}/tools/repeated_refusals.py ${CMAKE_SOURCE_DIR})
set_tests_properties(RepeatedRefusals PROPERTIES LABELS rules)
