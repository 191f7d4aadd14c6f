# Plays one layout script headless: cmake -DPROGRAM=quillaby -DSCRIPT=x.txt -DOUTPUT=DIR -P shoot.cmake
# The shots land in DIR, the runner's trace in DIR/<script>.trace.txt, and the writable folder is
# DIR/data, so that a review run leaves nothing in the user's own data folder.
get_filename_component(name "${SCRIPT}" NAME_WE)
file(MAKE_DIRECTORY "${OUTPUT}/data")
set(trace "${OUTPUT}/${name}.trace.txt")
execute_process(
  COMMAND "${PROGRAM}" --headless --script "${SCRIPT}" --shots "${OUTPUT}" --data "${OUTPUT}/data"
  OUTPUT_FILE "${trace}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} ended with ${status}; see ${trace}")
endif()
file(STRINGS "${trace}" faults REGEX "asset missing|could not be decoded|shot: .* not written")
if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "${SCRIPT}:\n${faults}")
endif()
file(STRINGS "${trace}" shots REGEX "\\] shot: ")
list(LENGTH shots count)
message(STATUS "${name}: ${count} pictures in ${OUTPUT}")
