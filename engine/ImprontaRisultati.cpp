#include "engine/ImprontaRisultati.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/RisulSez2.h"
#include "foundations/BaseFile.h"
#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "foundations/Impronta.h"
#include "foundations/Messaggi.h"
#include "materials/DatiMate2.h"
#include "materials/GestElemBase2.h"
#include "materials/GestMateriali.h"
#include "materials/MaterialeLavoro.h"
#include "model/DatiArma.h"
#include "model/DatiLavoro.h"
#include "model/DatiOpzioni.h"
#include "model/DatiPrez.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"

namespace {

constexpr std::int32_t kMarca = 0x31504D49;  // "IMP1"
// Version 1 has no rule of the bars (read as the bars drawn); versions 1
// and 2 have no terms of shear and torsion together (read as none);
// versions 1 to 3 have no arrangement of the torsion bars (read as not
// checked), no least depth of the shear checks (read as none: the report
// then gives the governing check's) and no pairs of bars too close (read as
// none); versions 1 to 4 have no material of the run (read as none: its
// readers take the job's material under the job's code).
constexpr std::int32_t kVersione = 5;

const char* const kRisultati = "risult.ris";
const char* const kVettori = "VettRisult.ris";
const char* const kRisultatiVisualizzatori = "risult2.ris";
// "non contiene valori che il programma possa leggere".
constexpr int kChiaveVettoriIllegibili = 32457;
// RisulSez2::metodo of limit-state results, the only ones with vectors.
constexpr std::int32_t kMetodoStatiLimite = 1;

void scriviImpronta(FileBinario& f, std::uint64_t v) {
    unsigned char b[8];
    for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
    f.scriviBytes(b, sizeof b);
}

bool leggiImpronta(FileBinario& f, std::uint64_t& v) {
    unsigned char b[8];
    if (!f.leggiBytes(b, sizeof b)) return false;
    v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(b[i]) << (8 * i);
    return true;
}

// The terms of shear and torsion together; false when they are not such
// values (a combination or a number of legs out of range, a value not finite).
bool leggiTaglioETorsione(FileBinario& f, RisulSez2::TaglioETorsione& t) {
    if (!f.leggiFloat64(t.cotInterazione) || !f.leggiInt32(t.comb) || !f.leggiInt32(t.bracci)) return false;
    for (double* x : {&t.vEd, &t.d, &t.cot, &t.taglio, &t.atS})
        if (!f.leggiFloat64(*x) || !std::isfinite(*x)) return false;
    return std::isfinite(t.cotInterazione) && t.comb >= 0 && t.comb <= RisulSez2::kMaxCombinazioni &&
           t.bracci >= 0 && t.bracci <= RisulSez2::kMaxBracci;
}

// The arrangement of the torsion bars; false when it is not such values.
bool leggiBarreTorsione(FileBinario& f, RisulSez2::DisposizioneBarreTorsione& b) {
    if (!f.leggiInt32(b.barra1) || !f.leggiInt32(b.barra2) || !f.leggiFloat64(b.distanza) ||
        !f.leggiFloat64(b.limite) || !f.leggiInt32(b.verticiSenzaBarra) || !f.leggiFloat64(b.xVertice) ||
        !f.leggiFloat64(b.yVertice))
        return false;
    const auto barra = [](std::int32_t n) { return n >= 0 && n <= RisulSez2::kMaxBarre; };
    return barra(b.barra1) && barra(b.barra2) && b.verticiSenzaBarra >= 0 &&
           b.verticiSenzaBarra <= RisulSez2::kMaxVertici && std::isfinite(b.distanza) &&
           std::isfinite(b.limite) && std::isfinite(b.xVertice) && std::isfinite(b.yVertice);
}

void scriviBarreTorsione(FileBinario& f, const RisulSez2::DisposizioneBarreTorsione& b) {
    f.scriviInt32(b.barra1);
    f.scriviInt32(b.barra2);
    f.scriviFloat64(b.distanza);
    f.scriviFloat64(b.limite);
    f.scriviInt32(b.verticiSenzaBarra);
    f.scriviFloat64(b.xVertice);
    f.scriviFloat64(b.yVertice);
}

// The least depth of the shear checks; false when it is not such a value.
bool leggiAltezzaPasso(FileBinario& f, RisulSez2::AltezzaPasso& a) {
    return f.leggiFloat64(a.d) && f.leggiInt32(a.comb) && std::isfinite(a.d) && a.d >= 0.0 && a.comb >= 0 &&
           a.comb <= RisulSez2::kMaxCombinazioni;
}

// The pairs of bars too close; false when they are not such values (a
// count or a bar number out of range, a distance not finite).
bool leggiBarreRavvicinate(FileBinario& f, SceltaCalcolo& s) {
    std::int32_t scritte = 0;
    if (!f.leggiInt32(s.numBarreRavvicinate) || !f.leggiInt32(scritte) || s.numBarreRavvicinate < 0 ||
        scritte < 0 || scritte > SceltaCalcolo::kMaxBarreRavvicinate || scritte > s.numBarreRavvicinate)
        return false;
    s.barreRavvicinate.resize(std::size_t(scritte));
    for (CoppiaRavvicinata& c : s.barreRavvicinate)
        if (!f.leggiInt32(c.a) || !f.leggiInt32(c.b) || !f.leggiFloat64(c.netta) || !f.leggiFloat64(c.minima) ||
            c.a < 0 || c.b <= c.a || c.b >= RisulSez2::kMaxBarre || !std::isfinite(c.netta) ||
            !std::isfinite(c.minima))
            return false;
    return true;
}

void scriviBarreRavvicinate(FileBinario& f, const SceltaCalcolo& s) {
    const std::size_t n = std::min<std::size_t>(s.barreRavvicinate.size(), SceltaCalcolo::kMaxBarreRavvicinate);
    f.scriviInt32(std::max<std::int32_t>(s.numBarreRavvicinate, std::int32_t(n)));
    f.scriviInt32(std::int32_t(n));
    for (std::size_t i = 0; i < n; ++i) {
        const CoppiaRavvicinata& c = s.barreRavvicinate[i];
        f.scriviInt32(c.a);
        f.scriviInt32(c.b);
        f.scriviFloat64(c.netta);
        f.scriviFloat64(c.minima);
    }
}

// The material of the run: a flag, then the size and the bytes of the
// material record as the archive writes it.
// The bytes of the material record that hold these values, as the archive
// writes them; empty when they could not be made.
std::string byteMateriale(const ValoriMateriale& valori) {
    std::string byte;
    GestElemBase2 nessuno(nullptr);
    Materiale m(&nessuno);
    static_cast<ValoriMateriale&>(m) = valori;
    FileBinario memoria;
    if (!memoria.apriScritturaMemoria(byte) || !m.scriviDatiElementoVar(memoria) || !memoria.chiudi()) byte.clear();
    return byte;
}

void scriviMateriale(FileBinario& f, const SceltaCalcolo& s) {
    const std::string byte = s.materiale ? byteMateriale(*s.materiale) : std::string();
    if (byte.empty() || byte.size() > ImprontaRisultati::kMaxByteMateriale) {
        f.scriviInt32(0);
        return;
    }
    f.scriviInt32(1);
    f.scriviInt32(std::int32_t(byte.size()));
    f.scriviBytes(byte.data(), byte.size());
}

// False when it is not such a record (a size out of range, a record that
// does not end where its size says, a number that is not finite).
bool leggiMateriale(FileBinario& f, SceltaCalcolo& s) {
    std::int32_t presente = 0, n = 0;
    if (!f.leggiInt32(presente) || presente < 0 || presente > 1) return false;
    s.materiale.reset();
    if (presente == 0) return true;
    if (!f.leggiInt32(n) || n < 1 || std::size_t(n) > ImprontaRisultati::kMaxByteMateriale) return false;
    std::string byte(std::size_t(n), '\0');
    if (!f.leggiBytes(byte.data(), byte.size())) return false;
    GestElemBase2 nessuno(nullptr);
    Materiale m(&nessuno);
    FileBinario memoria;
    if (!memoria.apriLetturaMemoria(byte, ImprontaRisultati::kNomeFile) || !m.leggiDatiElementoVar(memoria) ||
        !memoria.allaFine() || !m.valoriFiniti())
        return false;
    s.materiale = static_cast<const ValoriMateriale&>(m);
    return true;
}

// The largest results file of that name the layout allows.
std::uintmax_t massimoFileRisultati(const std::string& file) {
    return file == kVettori ? RisulSez2::dimensioneMassimaVettori() : RisulSez2::dimensioneMassimaFile();
}

// The entry of a results file that exists and whose bytes are those the
// record holds; null otherwise. The bytes read are left in byte: a reader
// takes the record from the very bytes that were stamped.
// A file larger than its layout allows is never read, and is said (naming
// it) when segnala.
// A results file that a link, a pipe, a folder or a device stands for is
// said as such (29500 naming it), never as results not yet calculated; true
// when it was.
bool rifiutoNonRegolare(const std::string& percorso, bool nonRegolare) {
    if (!nonRegolare) return false;
    segnalaFileNonRegolare(percorso);
    return true;
}

const VoceImpronta* voceIntatta(const ImprontaRisultati& record, const std::string& cartella,
                                const std::string& file, std::string* byte = nullptr, bool segnala = false,
                                bool* detto = nullptr) {
    const VoceImpronta* v = record.voce(file);
    if (v == nullptr) return nullptr;
    std::string letti;
    bool nonRegolare = false;
    bool troppoGrande = false;
    const bool letto =
        leggiFileRegolare(cartella + file, letti, nonRegolare, massimoFileRisultati(file), segnala, &troppoGrande);
    if (detto) *detto = segnala && (troppoGrande || rifiutoNonRegolare(cartella + file, nonRegolare));
    if (!letto ||
        improntaBytes(letti) != v->improntaFile)
        return nullptr;
    if (byte) *byte = std::move(letti);
    return v;
}

// The record of the work folder and the stamp of the job data of now, taken
// once for the results files a reader reads together.
struct RecordDelLavoro {
    ImprontaRisultati record;
    std::uint64_t dati = 0;
    bool letto = false;
    bool conDati = false;

    // The bytes of a results file that exists and belongs to the job data of now.
    // detto: the file was refused with a message that names it.
    // With segnala false a file refused for its size or its kind is not
    // said here: the caller says why it went without it.
    bool byte(const DatiLavoro& d, const std::string& file, std::string& letti, SceltaCalcolo* scelta,
              bool* detto = nullptr, bool segnala = true) {
        // A record that cannot be read holds no entry, so no file is taken.
        if (!letto) record.leggi(d.cartella(), true, detto);
        letto = true;
        if (detto && *detto) return false;
        const VoceImpronta* v = voceIntatta(record, d.cartella(), file, &letti, segnala, detto);
        if (v == nullptr) return false;
        if (!datiDelLavoro()) return false;
        if (dati != v->improntaDati) return false;
        if (scelta) *scelta = v->scelta;
        return true;
    }

    // The entry of "risult.ris" when the file is intact and belongs to the
    // job data of now; null otherwise. Nothing is said.
    const VoceImpronta* voceDeiDati(const DatiLavoro& d) {
        record.leggi(d.cartella());
        letto = true;
        const VoceImpronta* v = voceIntatta(record, d.cartella(), kRisultati);
        return v != nullptr && datiDelLavoro() && dati == v->improntaDati ? v : nullptr;
    }

    // The stamp of the job data of now, taken once.
    bool datiDelLavoro() {
        if (!conDati) conDati = improntaDatiLavoro(*lavoro, dati);
        return conDati;
    }
    const DatiLavoro* lavoro = nullptr;
};

// Why the results file was not taken, as a message continues "il file X ...".
std::string motivoNonLetto(RecordDelLavoro& r, const std::string& cartella, const std::string& file) {
    constexpr int kChiaveManca = 32451;
    constexpr int kChiaveAlPosto = 32452;
    constexpr int kChiaveTroppoGrande = 32453;
    constexpr int kChiaveNonScrittoDalCalcolo = 32454;
    constexpr int kChiaveModificato = 32455;
    constexpr int kChiaveDatiCambiati = 32456;
    const std::string percorso = cartella + file;
    std::error_code ec;
    const auto stato = std::filesystem::symlink_status(percorso, ec);
    if (!std::filesystem::exists(stato)) return leggiMessaggio(kChiaveManca);
    if (const std::string cosa = cosaAlPosto(percorso); !cosa.empty()) return leggiMessaggio(kChiaveAlPosto, cosa.c_str());
    const std::uintmax_t dimensione = std::filesystem::file_size(percorso, ec);
    if (!ec && dimensione > massimoFileRisultati(file))
        return leggiMessaggio(kChiaveTroppoGrande, static_cast<unsigned long long>(dimensione),
                              static_cast<unsigned long long>(massimoFileRisultati(file)));
    const VoceImpronta* v = r.record.voce(file);
    if (v == nullptr) return leggiMessaggio(kChiaveNonScrittoDalCalcolo);
    if (voceIntatta(r.record, cartella, file) == nullptr) return leggiMessaggio(kChiaveModificato);
    if (r.datiDelLavoro() && r.dati != v->improntaDati) return leggiMessaggio(kChiaveDatiCambiati);
    return leggiMessaggio(kChiaveModificato);
}

}  // namespace

const std::vector<std::string>& fileRisultatiLavoro() {
    static const std::vector<std::string> nomi{kRisultati, kVettori, kRisultatiVisualizzatori};
    return nomi;
}

std::uint64_t improntaBytes(std::string_view dati) {
    return continuaImpronta(kImprontaVuota, dati);
}

bool improntaFile(const std::string& percorso, std::uint64_t& impronta, std::uintmax_t massimo) {
    std::string dati;
    bool nonRegolare = false;
    if (!leggiFileRegolare(percorso, dati, nonRegolare, massimo, false)) return false;
    impronta = improntaBytes(dati);
    return true;
}

void scriviDatiLavoro(const DatiLavoro& d, FileBinario& f) {
    d.ferri->scrivi(f);
    d.formaSez->scrivi(f);
    for (DatiSoll* s : d.insiemiSoll()) s->scrivi(f);
    d.datiMate->scriviBloccoPrec(f);
    d.datiOpzioni->scrivi(f);
    d.datiArma->scrivi(f);
    d.datiPrez->scrivi(f);
    for (int i = 0; i < CodaDatiLavoro::kRiservatiInteri; ++i) f.scriviInt32(0);
    for (int i = 0; i < CodaDatiLavoro::kRiservatiReali; ++i) f.scriviFloat64(0.0);
    f.scriviFloat64(CodaDatiLavoro::kMarca);
    f.scriviInt32(CodaDatiLavoro::kVersione);
    d.datiMate->scrivi(f);
}

void scriviContenutoDati(const DatiLavoro& d, FileBinario& f) {
    f.scriviFloat32(versioneDati);
    scriviDatiLavoro(d, f);
}

bool improntaDatiLavoro(const DatiLavoro& d, std::uint64_t& impronta) {
    if (!d.ferri || !d.formaSez || !d.datiMate || !d.datiOpzioni || !d.datiArma || !d.datiPrez) return false;
    // The bytes a save would write, made in memory.
    std::string dati;
    FileBinario f;
    if (!f.apriScritturaMemoria(dati)) return false;
    scriviContenutoDati(d, f);
    if (!f.chiudi()) return false;
    impronta = improntaBytes(dati);
    return true;
}

bool ImprontaRisultati::leggi(const std::string& cartella, bool segnala, bool* detto) {
    voci.clear();
    if (detto) *detto = false;
    std::string byte;
    bool nonRegolare = false;
    bool troppoGrande = false;
    if (!leggiFileRegolare(cartella + kNomeFile, byte, nonRegolare, kDimensioneMassima, segnala, &troppoGrande)) {
        if (detto) *detto = segnala && (troppoGrande || rifiutoNonRegolare(cartella + kNomeFile, nonRegolare));
        return false;
    }
    FileBinario f;
    if (!f.apriLetturaMemoria(byte, cartella + kNomeFile)) return false;
    std::int32_t marca = 0, versione = 0, n = 0;
    if (!f.leggiInt32(marca) || marca != kMarca || !f.leggiInt32(versione) || versione < 1 || versione > kVersione ||
        !f.leggiInt32(n) || n < 0 || n > kMaxVoci)
        return false;
    std::vector<VoceImpronta> lette(static_cast<std::size_t>(n));
    for (VoceImpronta& v : lette) {
        std::int32_t staffe = 0;
        RisulSez2::TorsioneTrascurata& t = v.scelta.torsioneTrascurata;
        if (!f.leggiTesto(v.file, kLarghezzaNome) || !leggiImpronta(f, v.improntaFile) ||
            !leggiImpronta(f, v.improntaDati) || !f.leggiInt32(staffe) || staffe < 0 || staffe > 1 ||
            !f.leggiInt32(t.comb) || !f.leggiFloat64(t.tEd) || !f.leggiFloat64(t.tRcd) ||
            !f.leggiFloat64(t.percentuale) || t.comb < 0 || t.comb > RisulSez2::kMaxCombinazioni ||
            !std::isfinite(t.tEd) || !std::isfinite(t.tRcd) || !std::isfinite(t.percentuale))
            return false;
        v.scelta.progettoStaffe = staffe;
        if (versione >= 2) {
            std::int32_t regola = 0;
            if (!f.leggiInt32(regola) || regola < SceltaCalcolo::kBarreDisegnate ||
                regola > SceltaCalcolo::kProgettoCerchio)
                return false;
            v.scelta.regolaBarre = regola;
        }
        if (versione >= 3 && !leggiTaglioETorsione(f, v.scelta.taglioETorsione)) return false;
        if (versione >= 4 && !leggiBarreTorsione(f, v.scelta.barreTorsione)) return false;
        if (versione >= 4 && !leggiAltezzaPasso(f, v.scelta.altezzaPasso)) return false;
        if (versione >= 4 && !leggiBarreRavvicinate(f, v.scelta)) return false;
        if (versione >= 5 && !leggiMateriale(f, v.scelta)) return false;
    }
    // Bytes after the entries: not a record the program wrote.
    if (!f.allaFine()) return false;
    voci = std::move(lette);
    return true;
}

bool ImprontaRisultati::scrivi(const std::string& cartella) const {
    FileBinario f;
    if (!f.apriScrittura(cartella + kNomeFile, ScritturaFile::DiLavoro)) return false;
    f.scriviInt32(kMarca);
    f.scriviInt32(kVersione);
    const auto n = std::min<std::size_t>(voci.size(), kMaxVoci);
    f.scriviInt32(static_cast<std::int32_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const VoceImpronta& v = voci[i];
        f.scriviTesto(v.file, kLarghezzaNome);
        scriviImpronta(f, v.improntaFile);
        scriviImpronta(f, v.improntaDati);
        f.scriviInt32(v.scelta.progettoStaffe);
        const RisulSez2::TorsioneTrascurata& t = v.scelta.torsioneTrascurata;
        f.scriviInt32(t.comb);
        f.scriviFloat64(t.tEd);
        f.scriviFloat64(t.tRcd);
        f.scriviFloat64(t.percentuale);
        f.scriviInt32(v.scelta.regolaBarre);
        const RisulSez2::TaglioETorsione& tt = v.scelta.taglioETorsione;
        f.scriviFloat64(tt.cotInterazione);
        f.scriviInt32(tt.comb);
        f.scriviInt32(tt.bracci);
        for (double x : {tt.vEd, tt.d, tt.cot, tt.taglio, tt.atS}) f.scriviFloat64(x);
        scriviBarreTorsione(f, v.scelta.barreTorsione);
        f.scriviFloat64(v.scelta.altezzaPasso.d);
        f.scriviInt32(v.scelta.altezzaPasso.comb);
        scriviBarreRavvicinate(f, v.scelta);
        scriviMateriale(f, v.scelta);
    }
    return f.chiudi();
}

const VoceImpronta* ImprontaRisultati::voce(const std::string& file) const {
    const auto it = std::find_if(voci.begin(), voci.end(), [&](const VoceImpronta& v) { return v.file == file; });
    return it == voci.end() ? nullptr : &*it;
}

void ImprontaRisultati::sostituisci(const VoceImpronta& v) {
    voci.erase(std::remove_if(voci.begin(), voci.end(), [&](const VoceImpronta& x) { return x.file == v.file; }),
               voci.end());
    voci.push_back(v);
}

void registraBarreRavvicinate(const DatiLavoro& d, SceltaCalcolo& scelta) {
    scelta.numBarreRavvicinate = 0;
    scelta.barreRavvicinate.clear();
    if (!d.ferri) return;
    const double regole = d.datiArma ? distanzaRegoleInterferro(*d.datiArma) : 0.0;
    std::vector<CoppiaRavvicinata> coppie = barreRavvicinate(d.ferri->posizioni, d.ferri->aree, d.ferri->numFerri, regole);
    scelta.numBarreRavvicinate = std::int32_t(coppie.size());
    if (coppie.size() > std::size_t(SceltaCalcolo::kMaxBarreRavvicinate))
        coppie.resize(std::size_t(SceltaCalcolo::kMaxBarreRavvicinate));
    scelta.barreRavvicinate = std::move(coppie);
}

void registraMaterialeCalcolo(const DatiLavoro& d, SceltaCalcolo& scelta) {
    scelta.materiale.reset();
    if (const Materiale* m = materialeLavoro(d)) scelta.materiale = static_cast<const ValoriMateriale&>(*m);
}

bool materialeCambiatoDaiRisultati(const DatiLavoro& d, const SceltaCalcolo& scelta) {
    if (!scelta.materiale) return false;
    const Materiale* archivio = materialeLavoro(d);
    if (archivio == nullptr) return true;
    // The values a run would take now: the archive's material under the job's code.
    Materiale oggi(d.materiali);
    oggi.copiaDatiElemento(*archivio);
    if (d.datiOpzioni) oggi.valoriPerNormaLavoro(d.datiOpzioni->norma);
    // Every value as the record keeps it, equal or not (a zero of either
    // sign is one value).
    return static_cast<const ValoriMateriale&>(oggi) != *scelta.materiale;
}

std::unique_ptr<Materiale> materialeDeiRisultati(const DatiLavoro& d, const SceltaCalcolo& scelta) {
    const Materiale* archivio = materialeLavoro(d);
    if (!archivio && !scelta.materiale) return nullptr;
    auto m = std::make_unique<Materiale>(d.materiali);
    if (archivio) {
        m->nome = archivio->nome;
        m->copiaDatiElemento(*archivio);
    } else if (d.datiMate) {
        m->nome = d.datiMate->nomeMateriale;
    }
    if (scelta.materiale)
        static_cast<ValoriMateriale&>(*m) = *scelta.materiale;
    else if (d.datiOpzioni)
        m->valoriPerNormaLavoro(d.datiOpzioni->norma);
    return m;
}

bool registraRisultati(const DatiLavoro& d, const std::vector<std::string>& file, const SceltaCalcolo& scelta) {
    std::vector<FileRisultati> letti;
    for (const std::string& nome : file) {
        std::uint64_t impronta = 0;
        letti.push_back(
            {nome, improntaFile(d.cartella() + nome, impronta, massimoFileRisultati(nome)) ? std::optional(impronta)
                                                                                           : std::nullopt});
    }
    return registraRisultatiScritti(d, letti, scelta);
}

bool registraRisultatiScritti(const DatiLavoro& d, const std::vector<FileRisultati>& file,
                              const SceltaCalcolo& scelta) {
    const std::string& cartella = d.cartella();
    ImprontaRisultati record;
    record.leggi(cartella);
    std::uint64_t dati = 0;
    const bool conDati = improntaDatiLavoro(d, dati);
    for (const FileRisultati& f : file) {
        const std::string& nome = f.nome;
        // A file the run did not write whole (whatever lies under its name),
        // or data whose stamp could not be taken, leave no entry: such
        // results are never read as the job's.
        if (!conDati || !f.impronta) {
            record.voci.erase(std::remove_if(record.voci.begin(), record.voci.end(),
                                             [&](const VoceImpronta& v) { return v.file == nome; }),
                              record.voci.end());
            continue;
        }
        record.sostituisci({nome, *f.impronta, dati, scelta});
    }
    return conDati && record.scrivi(cartella);
}

bool caricaRisultatiLavoro(const DatiLavoro& d, RisulSez2& r, SceltaCalcolo* scelta, bool* vettori,
                           bool* rifiutoDetto, std::string* motivoVettori, bool* materialeCambiato) {
    if (vettori) *vettori = false;
    if (rifiutoDetto) *rifiutoDetto = false;
    if (motivoVettori) motivoVettori->clear();
    if (materialeCambiato) *materialeCambiato = false;
    RecordDelLavoro lavoro;
    lavoro.lavoro = &d;
    SceltaCalcolo s;
    std::string byte;
    if (!lavoro.byte(d, kRisultati, byte, &s, rifiutoDetto)) return false;
    // Results of a material the archive no longer holds as the run took it
    // are no results of the job as it stands.
    if (materialeCambiatoDaiRisultati(d, s)) {
        if (materialeCambiato) *materialeCambiato = true;
        return false;
    }
    if (!r.caricaDefDaByte(d.cartella(), "risult", "ris", byte)) return false;
    if (scelta) *scelta = s;
    if (vettori && r.metodo == kMetodoStatiLimite) {
        const bool presi = lavoro.byte(d, kVettori, byte, nullptr, nullptr, false);
        *vettori = presi && r.leggiVettoriDaByte(d.cartella(), byte);
        if (!*vettori && motivoVettori)
            *motivoVettori = presi ? leggiMessaggio(kChiaveVettoriIllegibili)
                                   : motivoNonLetto(lavoro, d.cartella(), kVettori);
    }
    return true;
}

bool risultatiDiMaterialeCambiato(const DatiLavoro& d) {
    RecordDelLavoro lavoro;
    lavoro.lavoro = &d;
    const VoceImpronta* v = lavoro.voceDeiDati(d);
    return v != nullptr && materialeCambiatoDaiRisultati(d, v->scelta);
}

bool risultatiDelNomeMateriale(const DatiLavoro& d, const std::string& nome) {
    if (!d.datiMate || nome.empty()) return false;
    // The stamp of the job data with that name, the job's own put back after.
    std::string& nomeLavoro = d.datiMate->nomeMateriale;
    const std::string proprio = nomeLavoro;
    nomeLavoro = nome;
    RecordDelLavoro lavoro;
    lavoro.lavoro = &d;
    const bool delNome = lavoro.voceDeiDati(d) != nullptr;
    nomeLavoro = proprio;
    return delNome;
}

bool risultatiDiAltriDati(const DatiLavoro& d) {
    RecordDelLavoro lavoro;
    lavoro.lavoro = &d;
    lavoro.record.leggi(d.cartella());
    const VoceImpronta* v = voceIntatta(lavoro.record, d.cartella(), kRisultati);
    return v != nullptr && lavoro.datiDelLavoro() && lavoro.dati != v->improntaDati;
}

std::vector<std::string> risultatiNonDelFileDati(const std::string& cartella, const std::string& fileDati,
                                                 std::uintmax_t massimoDati) {
    ImprontaRisultati record;
    record.leggi(cartella);
    std::uint64_t dati = 0;
    const bool conDati = improntaFile(fileDati, dati, massimoDati);
    std::vector<std::string> esclusi;
    bool qualcunoPorta = false;
    std::error_code ec;
    for (const std::string& nome : fileRisultatiLavoro()) {
        if (!std::filesystem::exists(cartella + nome, ec)) continue;
        const VoceImpronta* v = voceIntatta(record, cartella, nome);
        if (conDati && v != nullptr && v->improntaDati == dati)
            qualcunoPorta = true;
        else
            esclusi.push_back(nome);
    }
    if (!qualcunoPorta) esclusi.push_back(ImprontaRisultati::kNomeFile);
    return esclusi;
}
