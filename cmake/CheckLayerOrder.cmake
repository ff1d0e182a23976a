# Fails when a source includes a folder above its own in the layer order.
#
# The order is read from docs/ARCHITECTURE.md, from the one line of the form
#   layers: foundations -> platform -> ... -> frame
# (lowest first). A core file (directly in a folder) may include its own
# folder and the core of the folders before it, never a gui/ folder; a file of
# X/gui may also include X/gui and the gui/ folders of the folders before X.
#
# Variables: ROOT (source tree), DIRS (the subsystem folders).

cmake_policy(SET CMP0057 NEW)

file(STRINGS "${ROOT}/docs/ARCHITECTURE.md" righe_ordine REGEX "^layers: ")
list(LENGTH righe_ordine n_righe)
if(NOT n_righe EQUAL 1)
  message(FATAL_ERROR "docs/ARCHITECTURE.md must hold exactly one line 'layers: a -> b -> ...' (found ${n_righe})")
endif()
string(REGEX REPLACE "^layers: " "" ordine "${righe_ordine}")
string(REPLACE " -> " ";" ordine "${ordine}")
string(STRIP "${ordine}" ordine)

foreach(dir IN LISTS DIRS)
  if(NOT dir IN_LIST ordine)
    message(FATAL_ERROR "folder ${dir} has no place in the layer order of docs/ARCHITECTURE.md")
  endif()
endforeach()

set(errori "")
set(rango 0)
foreach(strato IN LISTS ordine)
  set(rango_${strato} ${rango})
  math(EXPR rango "${rango} + 1")
endforeach()

foreach(strato IN LISTS ordine)
  foreach(sorgente "${strato}" "${strato}/gui")
    file(GLOB files RELATIVE "${ROOT}" "${ROOT}/${sorgente}/*.cpp" "${ROOT}/${sorgente}/*.h")
    foreach(f IN LISTS files)
      # One list item a line: the text's own ';', '[', ']' and '\' would
      # split or join lines.
      file(READ "${ROOT}/${f}" testo)
      string(REGEX REPLACE "[][;\\]" "_" testo "${testo}")
      string(REPLACE "\n" ";" righe "${testo}")
      set(numero 0)
      foreach(riga IN LISTS righe)
        math(EXPR numero "${numero} + 1")
        if(NOT riga MATCHES "^[ \t]*#[ \t]*include[ \t]*\"(([a-z]+)/[^\"]*)\"")
          continue()
        endif()
        set(incluso "${CMAKE_MATCH_1}")
        set(cartella "${CMAKE_MATCH_2}")
        if(NOT DEFINED rango_${cartella})
          continue()
        endif()
        # The layer included: the folder, or its gui/ twin.
        string(REGEX MATCH "^[a-z]+(/gui)?" destinazione "${incluso}")
        if(NOT rango_${cartella} GREATER rango_${strato}
           AND NOT (sorgente STREQUAL strato AND destinazione MATCHES "/gui$"))
          continue()
        endif()
        list(APPEND errori "${f}:${numero}: includes ${incluso}: ${sorgente} -> ${destinazione} is against the order")
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(errori)
  foreach(e IN LISTS errori)
    message("${e}")
  endforeach()
  list(LENGTH errori n_errori)
  message(FATAL_ERROR "${n_errori} includes against the layer order (listed above)")
endif()
message(STATUS "every include follows the layer order")
