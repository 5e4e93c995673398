# The stand-in toolchain under libFuzzer (clang only): its sources and the core's, built
# into the target with coverage and sanitizers. Run:
#   standin_fuzz -max_len=65536 -timeout=10 -rss_limit_mb=2048 CORPUS
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  return()
endif()
get_filename_component(ZARVO_FUZZ_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
file(GLOB ZARVO_STANDIN_FUZZ_SOURCES CONFIGURE_DEPENDS ${ZARVO_FUZZ_ROOT}/src/tools/standin/*.cpp)
list(REMOVE_ITEM ZARVO_STANDIN_FUZZ_SOURCES ${ZARVO_FUZZ_ROOT}/src/tools/standin/main.cpp)
file(GLOB_RECURSE ZARVO_STANDIN_FUZZ_CORE_SOURCES CONFIGURE_DEPENDS ${ZARVO_FUZZ_ROOT}/src/core/*.cpp)
add_executable(standin_fuzz ${CMAKE_CURRENT_LIST_DIR}/standin_fuzz.cpp ${ZARVO_STANDIN_FUZZ_SOURCES}
               ${ZARVO_STANDIN_FUZZ_CORE_SOURCES})
target_include_directories(standin_fuzz PRIVATE ${ZARVO_FUZZ_ROOT}/src/tools/standin ${ZARVO_FUZZ_ROOT}/src/core)
target_compile_definitions(standin_fuzz PRIVATE ZARVO_INSTALL_DIR="${ZARVO_FUZZ_ROOT}/install")
target_compile_features(standin_fuzz PRIVATE cxx_std_20)
target_compile_options(standin_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
target_link_options(standin_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
