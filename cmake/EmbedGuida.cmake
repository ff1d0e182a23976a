# Writes the help sources (Markdown, UTF-8) as one byte array: each file is
# introduced by a line "\x1e<name>" (its path below resources/guida, without
# the extension); the sources are split at run time.
set(content "")
list(SORT INPUTS)
foreach(f IN LISTS INPUTS)
  file(RELATIVE_PATH nome "${BASE}" "${f}")
  string(REGEX REPLACE "\\.md$" "" nome "${nome}")
  string(HEX "${nome}" nomeHex)
  file(READ "${f}" part HEX)
  string(APPEND content "1e${nomeHex}0a${part}0a")
endforeach()
string(LENGTH "${content}" n)
math(EXPR nbytes "${n} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${content}")
file(WRITE "${OUT}.tmp"
  "#include <cstddef>\n"
  "extern const char sorgentiGuidaDati[];\n"
  "extern const std::size_t sorgentiGuidaLunghezza;\n"
  "const char sorgentiGuidaDati[] = {${bytes}'\\0'};\n"
  "const std::size_t sorgentiGuidaLunghezza = ${nbytes};\n")
file(RENAME "${OUT}.tmp" "${OUT}")
