# Checks the desktop entry and the AppStream file with their standard validators; the test is
# reported skipped when neither validator is installed. Variables: DESKTOP, METAINFO.
find_program(DESKTOP_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(NOT DESKTOP_VALIDATE AND NOT APPSTREAMCLI)
  message("no validator installed (desktop-file-utils, appstream)")
  return()
endif()
if(DESKTOP_VALIDATE)
  execute_process(COMMAND ${DESKTOP_VALIDATE} ${DESKTOP} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${DESKTOP}: exit ${rc}\n${out}")
  endif()
endif()
if(APPSTREAMCLI)
  # --no-net: the screenshots' addresses are checked for form, not fetched.
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic --explain ${METAINFO}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate ${METAINFO}: exit ${rc}\n${out}")
  endif()
endif()
