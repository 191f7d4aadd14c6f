# Writes a C++ source whose one function returns a text file's bytes, so that a program carries
# the text in itself: run as a build step,
#   cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DHEADER=<include> -DFUNCTION=<ns::name> -P EmbedText.cmake
# The function, declared in HEADER as `std::string_view name();`, returns the text verbatim (a raw
# string literal: no escapes to keep in step with the file).
foreach(var INPUT OUTPUT HEADER FUNCTION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "EmbedText.cmake: ${var} is not set")
  endif()
endforeach()

file(READ "${INPUT}" text)
set(delimiter "quillaby_text")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "EmbedText.cmake: ${INPUT} holds the literal's end, )${delimiter}\"")
endif()

file(WRITE "${OUTPUT}"
  "// Made by cmake/EmbedText.cmake from ${INPUT}; edit that file, not this one.\n"
  "#include \"${HEADER}\"\n"
  "\n"
  "std::string_view ${FUNCTION}() {\n"
  "  return R\"${delimiter}(${text})${delimiter}\";\n"
  "}\n")
