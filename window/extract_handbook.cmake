# The handbook is the README's part between its handbook marks: one text
# for the repository's readers and for Help > Handbook.
#   cmake -DREADME=README.md -DOUT=handbook.md -P extract_handbook.cmake
file(READ "${README}" text)
string(FIND "${text}" "<!-- handbook:" start)
string(FIND "${text}" "<!-- /handbook -->" end)
if(start EQUAL -1 OR end EQUAL -1 OR end LESS start)
  message(FATAL_ERROR "${README} has no handbook marks")
endif()
string(SUBSTRING "${text}" ${start} -1 rest)
string(FIND "${rest}" "\n" firstLineEnd)
math(EXPR bodyStart "${start} + ${firstLineEnd} + 1")
math(EXPR length "${end} - ${bodyStart}")
string(SUBSTRING "${text}" ${bodyStart} ${length} body)
file(WRITE "${OUT}" "# Isoparametric element and shape functions: the handbook\n\n${body}")
