#pragma once

#include <string>
#include <vector>

// The sources of the help, compiled into the program: one Markdown text for
// each window's page ("pagine/138") and for each chapter of the manual
// ("manuale/02-metodo"), all in UTF-8. The help window and the PDF manual are
// both written from them.

// The source of a name; null when there is none.
const std::string* sorgenteGuida(const std::string& nome);

// The names below a folder ("manuale/"), in the order of their names.
std::vector<std::string> sorgentiGuida(const std::string& cartella);

// The HTML of a source, written in the Markdown that the help uses:
// "#", "##", "###" headings (a heading ending in "{#name}" is the section
// "name", an anchor of the page); paragraphs; "- " and "1. " lists (a line
// indented by two spaces goes on the item before); tables of "|" rows, the
// first one the heading when a "|---|" row follows it; lines indented by four
// spaces as they are (formulas); "**bold**", "*italic*", "`code`"; links
// "[text](contesto:138)" to a window's page and "[text](manuale:02-metodo)" to
// a chapter; "![caption](finestra:138)", the picture of a window, which the
// printed manual holds (the help window leaves it out).
std::string htmlDaMarkdown(const std::string& md);

// The window controls a page names: the bold text that opens a list item
// ("- **Base (cm)**: ..."), as the control shows it.
std::vector<std::string> controlliNominati(const std::string& md);

// The sections of a page: the names of its headings' anchors.
std::vector<std::string> sezioniGuida(const std::string& md);

// A text as HTML shows it: & < > " escaped.
std::string testoHtml(const std::string& t);

// The file name of a chapter's page in the help folder.
std::string nomeFileCapitolo(const std::string& capitolo);
