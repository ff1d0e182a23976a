#pragma once

#include "reports/DocumentoRtf.h"

// The one hidden document in which every report is built before it is saved.
// Created with its style sheet on first use; it lives until the program ends.
DocumentoRtf& documentoOspite();

// The host's style sheet: paragraph styles 0 "Left" (tab stops with dot
// leaders), 1 "Centered", 2 "Right", and the initial text styles.
void impostaStiliOspite(DocumentoRtf& documento);
