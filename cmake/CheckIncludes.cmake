# Run at build time for one library: every include of a layer folder ("core/x/...",
# "ui/x/...") must name a folder the library may use, and no include climbs out of its
# folder with "../". A core library may not include Qt at all.
#   -DLIBRARY=name -DALLOWED="core/common;core/settings" -DNO_QT=ON|OFF
#   -DFILES="a.cpp;b.h" -DSTAMP=file
cmake_minimum_required(VERSION 3.25)
foreach(file IN LISTS FILES)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(target "${CMAKE_MATCH_1}")
      if(target MATCHES "^\\.\\./|/\\.\\./")
        message(FATAL_ERROR "${file}: includes \"${target}\"; name the header by its layer path instead")
      endif()
      if(target MATCHES "^(core|ui)/([A-Za-z0-9_]+)/")
        set(folder "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
        if(NOT folder IN_LIST ALLOWED)
          string(REPLACE ";" ", " allowed_text "${ALLOWED}")
          message(FATAL_ERROR "${file}: includes \"${target}\", but ${LIBRARY} may use only ${allowed_text}")
        endif()
      endif()
    elseif(NO_QT AND line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*|Qsci/[^>]*|qt[^>]*)>")
      message(FATAL_ERROR "${file}: includes <${CMAKE_MATCH_1}>, but ${LIBRARY} is core and must not see Qt")
    endif()
  endforeach()
endforeach()
file(TOUCH "${STAMP}")
