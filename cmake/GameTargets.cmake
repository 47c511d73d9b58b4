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

# The order of the shuffled whole-program runs: 0 draws a new seed every run.
set(GAME_TEST_SHUFFLE_SEED 0 CACHE STRING "seed of the shuffled test-program runs (0: a new one each run)")

# game_test(NAME SOURCES... LIBS ...): one GoogleTest program registered with CTest, test by test
# and once whole in shuffled order.
function(game_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE GAME_RESOURCE_DIR="${GAME_RESOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  # The whole program once more in one process, in shuffled order, so that a test that passes
  # only after (or without) another shows up. It prints its seed first; rerun with that seed.
  # The long soaks build their own worlds and run on their own above; here they would only make
  # this one process outlast every other test. The screens program runs for well over twenty
  # minutes in one process under the sanitizers, hence the long limit.
  add_test(NAME ${name}.shuffled COMMAND ${name} --gtest_shuffle --gtest_random_seed=${GAME_TEST_SHUFFLE_SEED}
           --gtest_filter=-*Soak*)
  set_tests_properties(${name}.shuffled PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
                       TIMEOUT 3600)
endfunction()
