# Writes the string-table files (key<TAB>text a line, UTF-8) as one byte
# array; the table is parsed at run time.
set(content "")
foreach(f IN LISTS INPUTS)
  file(READ "${f}" part HEX)
  string(APPEND content "${part}")
  string(APPEND content "0a")
endforeach()
string(LENGTH "${content}" n)
math(EXPR nbytes "${n} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${content}")
file(WRITE "${OUT}.tmp"
  "#include <cstddef>\n"
  "extern const char tabellaStringheDati[];\n"
  "extern const std::size_t tabellaStringheLunghezza;\n"
  "const char tabellaStringheDati[] = {${bytes}'\\0'};\n"
  "const std::size_t tabellaStringheLunghezza = ${nbytes};\n")
file(RENAME "${OUT}.tmp" "${OUT}")
