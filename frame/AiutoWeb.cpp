/*
 * Builds the maker's site addresses, each with a campaign query carrying the executable's year,
 * and carries out the Help menu's items through ProgGenBase. eseguiVoceAiuto maps a tag to a help
 * page, the PDF manual or an address, and leaves unknown tags to its caller. Help pages are
 * written into the program folder's Guida/ once per object, before the first one is opened. The
 * update reminder keeps its last day as a float64 in a file of the program folder, counted in days
 * from 30 December 1899 through giornoDaData.
 */
#include "frame/AiutoWeb.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "foundations/BaseFile.h"
#include "foundations/Cp1252.h"
#include "foundations/Dialoghi.h"
#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"
#include "frame/PagineGuida.h"
#include "frame/ProgGenBase.h"

namespace {

const char* const kSorgente = "Quarvo";
const char* const kCampagna = "QuarvoProgrammi";
// Days that must pass after the last reminder before it asks again; stored days outside
// ±kLimiteData count as damaged.
constexpr int kGiorniPromemoria = 30;
constexpr double kLimiteData = 1000000.0;
constexpr int kChiaveControllaAggiornamenti = 10432;
constexpr int kChiavePaginaMancante = 29982;
constexpr int kChiaveGuidaNonScritta = 29983;
constexpr int kChiaveIndirizzoNonAperto = 29785;
// Tags of the Help menu that open the help itself, and the context of the
// Help menu's own page.
constexpr int kTagSommario = 1;
constexpr int kTagPaginaModifiche = 6;
constexpr int kTagGuidaMenu = 13;
constexpr int kAiutoMenuGuida = 107;
// A partner's marker in the program folder turns the ordering item to the
// partner's order page.
const char* const kMarcatorePartner = "partner.ord";
const char* const kPaginaPartner = "https://www.partner-quarvo.invalid/ordini.htm";

// The maker's pages on Facebook, Twitter, LinkedIn and YouTube (tags 16 to
// 19); empty: the maker has none to offer.
const char* const kPagineSocial[] = {"", "", "", ""};
constexpr int kTagPrimaSocial = 16;
constexpr int kTagUltimaSocial = 19;
// Days from 1 January 1970 of a proleptic Gregorian date.
long giorniCivili(long y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls last; for example, 1 January 1970 counts in the year 1969.
    y -= m <= 2;
    // Floor division for negative years, so each era of 400 years (146097 days) starts on a year
    // that is a multiple of 400.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: (153·m'+2)/5 gives the days before month m' (March = 0), so
    // January (m' = 10) gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is 1 January 1970 counted from 1 March of year 0: for that date era is 4, yoe 369 and
    // doe 135080, and 4·146097 + 135080 − 719468 = 0.
    return era * 146097 + static_cast<long>(doe) - 719468;
}

}  // namespace

std::string linkWeb(const std::string& pagina, int annoEseguibile, const std::string& termine,
                    const std::string& contenuto) {
    char medio[16];
    // At least four digits: year 5 gives Reg0005 and 12345 gives Reg12345; the 16 bytes hold any
    // int with its sign.
    std::snprintf(medio, sizeof medio, "Reg%04d", annoEseguibile);
    return pagina + "?utm_source=" + kSorgente + "&utm_medium=" + medio + "&utm_term=" + termine +
           "&utm_content=" + contenuto + "&utm_campaign=" + kCampagna;
}

std::string percorsoManualePdf(const std::string& cartellaProgramma) {
    const char* const nome = "man_qvo_pdf.pdf";
    std::vector<std::string> cartelle = {cartellaProgramma};
    std::error_code ec;
    // /proc/self/exe names the running executable on Linux; when it cannot be read, only the
    // program folder is searched.
    const std::filesystem::path eseguibile = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Installed: <prefix>/bin and <prefix>/share/quarvo; in the build
        // folder the program and its share/quarvo lie side by side.
        cartelle.push_back((eseguibile.parent_path().parent_path() / "share" / "quarvo").string() + "/");
        cartelle.push_back((eseguibile.parent_path() / "share" / "quarvo").string() + "/");
    }
    // The program folder is tried first, then the installed folder, then the build folder.
    for (const std::string& c : cartelle)
        if (::access((c + nome).c_str(), R_OK) == 0) return c + nome;
    // When nothing readable is found, the program folder's path is still returned, and the
    // caller's own access check reports the manual missing.
    return cartellaProgramma + nome;
}

bool indirizzoAiutoImpostato(int tag) {
    // Tags 16 to 19 index kPagineSocial; with all four entries empty, these items are not offered.
    if (tag >= kTagPrimaSocial && tag <= kTagUltimaSocial)
        return kPagineSocial[tag - kTagPrimaSocial][0] != '\0';
    if (tag == 12) return indirizzoImpostato(emailSupporto);
    // The site's pages, and the recommendation that points at its downloads page.
    if ((tag >= 5 && tag <= 11) || tag == 15) return indirizzoImpostato(hostWeb);
    return true;
}

std::string paginaSito(const std::string& percorso) { return "https://" + hostWeb + "/" + percorso; }

// For example, 1 January 1970: giorniCivili gives 0, so the result is 25569.
double giornoDaData(int anno, int mese, int giorno) {
    // 25569 days separate 30 December 1899 from 1 January 1970.
    return static_cast<double>(giorniCivili(anno, static_cast<unsigned>(mese), static_cast<unsigned>(giorno)) + 25569);
}

double giornoOggi() {
    // localtime_r fills its own tm, so no static buffer is shared; tm_year counts from 1900 and
    // tm_mon from 0, hence the corrections below.
    const std::time_t ora = std::time(nullptr);
    std::tm t{};
    localtime_r(&ora, &t);
    return giornoDaData(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

std::string ProgGenBase::paginaModifiche() const {
    // The program name is lowercased byte by byte through unsigned char, so bytes above 127 reach
    // tolower as valid values: a name "ABC" gives the page modabc.htm.
    std::string corto = nomeProgramma;
    for (char& c : corto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return paginaSito("mod" + corto + ".htm");
}

int ProgGenBase::controllaAggiornamenti() { return controllaAggiornamenti(giornoOggi()); }

// Returns 1 on every path; its work is the question and the rewritten day.
int ProgGenBase::controllaAggiornamenti(double oggi) {
    const std::string file = cartellaProgramma + "Prec_agg" + estDati;
    auto scriviOggi = [&] {
        FileBinario f;
        if (f.apriScrittura(file)) {
            f.scriviFloat64(oggi);
            f.chiudi();
        }
    };
    double d = 0;
    {
        FileBinario f;
        if (!f.apriLettura(file)) {
            // On a first run with no file, today is recorded and nothing is asked, so the first
            // reminder comes at least 30 days later.
            scriviOggi();
            return 1;
        }
        d = f.float64();
    }
    // A stored day outside ±1000000, or a NaN (both comparisons are false), counts as damaged and
    // is replaced by today.
    if (d > -kLimiteData && d < kLimiteData) {
        // Without the maker's site there is no page of changes to offer.
        if (oggi > d + kGiorniPromemoria && indirizzoAiutoImpostato(kTagPaginaModifiche)) {
            const int r = dialoghi().box(RichiestaBox{kChiaveControllaAggiornamenti, titoloAvviso,
                                                      leggiMessaggio(kChiaveControllaAggiornamenti),
                                                      Mb::YesNo | Mb::IconQuestion});
            if (r == Id::Yes) {
                int g = 0, m = 0, a = 0;
                dataEseguibile(g, m, a);
                apriIndirizzo(linkWeb(paginaModifiche(), a, "pag_modifiche", "ControllaAggiornamenti"));
            }
            // Today is recorded whether the answer was Yes or No, so the next question comes after
            // another 30 days; when nothing was asked, the stored day stays.
            scriviOggi();
        }
    } else {
        scriviOggi();
    }
    return 1;
}

std::string ProgGenBase::cartellaGuida() const { return cartellaProgramma + "Guida/"; }

void ProgGenBase::aiutoContesto(int contesto) { apriPaginaGuida(contesto, {}); }

void ProgGenBase::aiutoSezione(int contesto, const std::string& sezione) { apriPaginaGuida(contesto, sezione); }

void ProgGenBase::apriPaginaGuida(int contesto, const std::string& sezione) {
    const std::string cartella = cartellaGuida();
    // The help is written once per object; on failure guidaScritta stays false, the failing path
    // is reported and the next call tries again.
    if (!guidaScritta) {
        std::string fallito;
        if (!scriviGuida(cartella, fallito)) {
            errore(kChiaveGuidaNonScritta, testoDaPercorso(fallito).c_str());
            return;
        }
        guidaScritta = true;
    }
    const std::string pagina = cartella + nomeFileGuida(contesto);
    // Any context other than the summary must have a known page, and the page file must be
    // readable in the written folder.
    if ((contesto != kContestoSommario && paginaGuida(contesto) == nullptr) || ::access(pagina.c_str(), R_OK) != 0) {
        errore(kChiavePaginaMancante, contesto, testoDaPercorso(pagina).c_str());
        return;
    }
    // A section is added as the page's fragment, as in page.htm#section.
    if (!mostraGuida(sezione.empty() ? pagina : pagina + "#" + sezione))
        errore(kChiaveIndirizzoNonAperto, testoDaPercorso(pagina).c_str());
}

// Returns false only for tags it does not handle, leaving them to its caller; it returns true even
// when the item ended in an error box.
bool ProgGenBase::eseguiVoceAiuto(int tag) {
    constexpr int kChiaveFunzioni = 10285;
    constexpr int kChiaveConsigli = 10286;
    constexpr int kChiaveSegnalazione = 10287;
    constexpr int kChiaveManualeMancante = 29786;
    constexpr int kChiaveNessunLettorePdf = 31690;
    const char* const kTipoPdf = "application/pdf";
    const char* const kContenuto = "MenuHelp";
    int g = 0, m = 0, anno = 0;
    // dataEseguibile fills day, month and year; only the year goes into the campaign query.
    auto pagina = [&](const std::string& percorso, const std::string& termine) {
        dataEseguibile(g, m, anno);
        return linkWeb(paginaSito(percorso), anno, termine, kContenuto);
    };
    std::string indirizzo;
    switch (tag) {
        case kTagSommario:
            aiutoContesto(kContestoSommario);
            return true;
        case kTagGuidaMenu:
            aiutoContesto(kAiutoMenuGuida);
            return true;
        case 3: {
            // Tag 3 is the PDF manual: a missing manual, no PDF reader and a failed open each get
            // their own error with the manual's path.
            const std::string manuale = percorsoManualePdf(cartellaProgramma);
            if (::access(manuale.c_str(), R_OK) != 0) {
                errore(kChiaveManualeMancante, testoDaPercorso(manuale).c_str());
                return true;
            }
            // Without a program for PDF files the desktop would open nothing and say nothing.
            if (!applicazionePerTipo(kTipoPdf)) {
                errore(kChiaveNessunLettorePdf, testoDaPercorso(manuale).c_str());
                return true;
            }
            if (!apriConDesktop(manuale)) errore(kChiaveIndirizzoNonAperto, testoDaPercorso(manuale).c_str());
            return true;
        }
        case 5:
            indirizzo = pagina("index.htm", "pag_Home");
            break;
        case 6:
            dataEseguibile(g, m, anno);
            indirizzo = linkWeb(paginaModifiche(), anno, "pag_Modifiche", kContenuto);
            break;
        case 7:
            indirizzo = pagina("downloads.htm", "pag_downloads");
            break;
        case 11:
            // The partner marker only has to exist; without it, tag 11 falls through to the
            // price-list page of tag 8.
            if (::access((cartellaProgramma + kMarcatorePartner).c_str(), F_OK) == 0) {
                dataEseguibile(g, m, anno);
                indirizzo = linkWeb(kPaginaPartner, anno, "pag_ordini", kContenuto);
                break;
            }
            [[fallthrough]];
        case 8:
            indirizzo = pagina("listino.htm", "pag_listino");
            break;
        case 9:
            indirizzo = pagina("ordine-ingegneri-architetti-geometri.htm", "pag_ordiniProfes");
            break;
        case 10:
            indirizzo = pagina("normativa-tecnica-ingegneria-civile.htm", "pag_normativa");
            break;
        case 12: {
            // Two strings, joined by a newline, are shown in one box; then a mail to the support
            // address opens with the program name in its subject.
            const std::string testo = caricaStringa(kChiaveFunzioni) + "\n" + caricaStringa(kChiaveConsigli);
            dialoghi().box(RichiestaBox{kChiaveFunzioni, caricaStringa(kChiaveSegnalazione), testo,
                                        Mb::Ok | Mb::IconAsterisk});
            indirizzo = "mailto:" + emailSupporto + "?Subject= " + nomeProgramma + " - " +
                        caricaStringa(kChiaveSegnalazione);
            break;
        }
        case 15:
            // A mail with no recipient, whose body names the program and its downloads page.
            indirizzo = "mailto:?Subject=Segnalazione%20%20programma&Body=%20%20Ciao, sto lavorando col seguente "
                        "programma per il calcolo strutturale " +
                        nomeProgramma + "%20%20; puoi scaricarlo dalla pagina " + paginaSito("downloads.htm");
            break;
        case 16:
        case 17:
        case 18:
        case 19:
            indirizzo = kPagineSocial[tag - kTagPrimaSocial];
            // A page the maker has not got is not offered, nor opened.
            if (indirizzo.empty()) return true;
            break;
        default:
            return false;
    }
    // Each case that breaks ends here; an address that does not open is reported with its text.
    if (!apriIndirizzo(indirizzo)) errore(kChiaveIndirizzoNonAperto, testoDaPercorso(indirizzo).c_str());
    return true;
}
