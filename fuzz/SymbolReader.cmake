# The symbol file reader under libFuzzer (clang only), built from the core's sources with
# coverage and sanitizers. Run: symbol_reader_fuzz -rss_limit_mb=1024 -timeout=10 CORPUS
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  return()
endif()
get_filename_component(ZARVO_FUZZ_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
file(GLOB ZARVO_SYMBOL_FUZZ_SOURCES CONFIGURE_DEPENDS
     ${ZARVO_FUZZ_ROOT}/src/core/symbols/*.cpp
     ${ZARVO_FUZZ_ROOT}/src/core/common/*.cpp)
add_executable(symbol_reader_fuzz ${CMAKE_CURRENT_LIST_DIR}/symbol_reader_fuzz.cpp ${ZARVO_SYMBOL_FUZZ_SOURCES}
               ${ZARVO_FUZZ_ROOT}/src/core/settings/IniEditor.cpp
               ${ZARVO_FUZZ_ROOT}/src/core/settings/IniDocument.cpp)
target_include_directories(symbol_reader_fuzz PRIVATE ${ZARVO_FUZZ_ROOT}/src/core)
target_compile_features(symbol_reader_fuzz PRIVATE cxx_std_20)
target_compile_options(symbol_reader_fuzz PRIVATE -fsanitize=fuzzer,address,undefined
                       -fno-sanitize-recover=undefined)
target_link_options(symbol_reader_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
