# plat_library(NAME DEPS ...): a platform folder as a static library named plat_NAME,
# built from every .cpp in the folder; headers are included as "platform/NAME/x.hpp".
function(plat_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SYSTEM" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(plat_${name} STATIC ${sources})
  target_include_directories(plat_${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(plat_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_SYSTEM})
  target_compile_definitions(plat_${name} PRIVATE GAME_RESOURCE_DIR="${GAME_RESOURCE_DIR}")
endfunction()

# The shuffled whole-program runs share one seed: ./test draws it and passes it in GTEST_RANDOM_SEED
# (GoogleTest reads it from there); a non-zero value here fixes it in the build instead.
set(GAME_TEST_SHUFFLE_SEED 0 CACHE STRING "seed of the shuffled test-program runs (0: GTEST_RANDOM_SEED, else a new one)")

# game_test(NAME SOURCES... LIBS ... [SHUFFLE_SHARDS N]): one GoogleTest program registered with CTest,
# test by test and once whole in shuffled order.
function(game_test name)
  cmake_parse_arguments(ARG "" "SHUFFLE_SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE GAME_RESOURCE_DIR="${GAME_RESOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  # The whole program once more, in shuffled order, so that a test that passes only after (or
  # without) another shows up. A big program runs as shards, each a process of its own: GoogleTest
  # splits the tests by their place in the program, not by the shuffled order, so the shards
  # together run every test once whatever the seed. Each prints its seed first; rerun a shard with
  # that seed and its index. The long soaks build their own worlds and run on their own above.
  set(shards 1)
  if(ARG_SHUFFLE_SHARDS)
    set(shards ${ARG_SHUFFLE_SHARDS})
  endif()
  set(seed_flag "")
  if(NOT GAME_TEST_SHUFFLE_SEED STREQUAL "0")
    set(seed_flag --gtest_random_seed=${GAME_TEST_SHUFFLE_SEED})
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    set(test_name ${name}.shuffled)
    if(shards GREATER 1)
      set(test_name ${name}.shuffled.${index})
    endif()
    add_test(NAME ${test_name} COMMAND ${name} --gtest_shuffle ${seed_flag} --gtest_filter=-*Soak*)
    # GoogleTest takes its shard from the environment only. A shard is sized to run in about two
    # minutes under the sanitizers; the limit leaves room for a loaded machine. The shards are the
    # longest tests: started first, they do not end the run alone.
    set_tests_properties(${test_name} PROPERTIES
                         ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}"
                         TIMEOUT 600 COST 1000)
  endforeach()
endfunction()
