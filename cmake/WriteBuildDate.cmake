# Run at every build: writes the header that names the build's date, and rewrites it only
# when the date has changed, so that a build on the same day compiles nothing again.
#   -DOUTPUT=file
cmake_minimum_required(VERSION 3.25)
string(TIMESTAMP today "%Y-%m-%d" UTC)
set(text "#pragma once\n// Written by the build: the day the program was built.\n#define ZARVO_BUILD_DATE \"${today}\"\n")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
