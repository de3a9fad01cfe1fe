/*
 * Reads, checks, corrects and writes the game's binary club files (".b08" in the teams folder) and
 * national-team files ("<country>.s05" in its selecoes subfolder). A read goes through learquivo
 * (type and exact size), then a raw decode that copies the records from fixed offsets, then
 * danoclube or danoselecao, which refuse a structurally damaged record, then saneiaclube or
 * saneiaselecao, which correct fields in place and describe each change. The folder scans build on
 * the per-file readers and collect each failure as a message instead of stopping. Writing first
 * recomputes the playable flag and then encodes the records, each preceded by a 4-byte value of 1.
 */
#include "database/arquivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "model/registros.h"
#include "model/tipos.h"

namespace tarvello {
namespace fs = std::filesystem;

namespace {

// The name written into an unused player slot; slotlivre also counts a name of length 0 as free.
constexpr char kMarcaLivre[] = "nome\xF8";

// Messages show only the file name, not the folder it sits in.
std::string nomeexibido(const fs::path& p) { return p.filename().string(); }

// A stored length above the capacity N is cut to N. It returns 1 when it cut, so callers can add
// it to their count of corrections; no message is produced for it.
template <int N>
int cortatexto(TString<N>& s) {
    if (s.tamanhobruto <= N) return 0;
    s.tamanhobruto = N;
    return 1;
}

// A player's name in the game holds this many characters; a file's longer names are cut.
constexpr int kNomeNoJogo = static_cast<int>(sizeof(TJogador::nome.dados));

// The corrections every player slot of either file takes, so the game holds exactly what the
// team editor could have written: the name without control characters and at most 30 characters
// long (the game keeps the first 20), an age of 16..42, abilities of the position. Returns false
// when the slot stops being a player (its name was nothing but control characters).
template <class Corrige>
bool saneiajogador(TString<35>& nome, int posicao, auto& idade, auto& habilidade1,
                   auto& habilidade2, int k, Corrige&& corrige) {
    // The control characters are stripped before `quem` is built, so every later message shows the
    // cleaned name. A name left empty or equal to the free mark frees the slot (length 0), and the
    // false return makes the caller skip the slot's other fields.
    const bool controle = tiracontrole(nome);
    const std::string quem = "jogador " + std::to_string(k + 1) + " (" + nome.utf8() + "): ";
    if (controle) {
        if (nome.vazio() || slotlivre(nome)) {
            corrige("jogador " + std::to_string(k + 1) +
                    ": nome só de caracteres de controle: jogador retirado");
            nome.tamanhobruto = 0;
            return false;
        }
        corrige(quem + "caracteres de controle retirados do nome");
    }
    // Only the file's limit is enforced here. The next check reports a name longer than the game's
    // field but leaves it whole.
    if (nome.tamanho() > kMaxNomeJogadorArquivo) {
        corrige(quem + "nome de " + std::to_string(nome.tamanho()) + " caracteres cortado para " +
                std::to_string(kMaxNomeJogadorArquivo));
        nome.tamanhobruto = kMaxNomeJogadorArquivo;
    }
    if (nome.tamanho() > kNomeNoJogo) {
        corrige(quem + "nome de " + std::to_string(nome.tamanho()) + " caracteres: o jogo usa os " +
                std::to_string(kNomeNoJogo) + " primeiros (" +
                cp1252paraUtf8(nome.bruto().substr(0, kNomeNoJogo)) + ")");
    }
    // limitaidade returns the age brought into the allowed range; a message is added only when
    // that differs from the stored age.
    if (const int velha = idade; limitaidade(velha) != velha) {
        idade = limitaidade(velha);
        corrige(quem + "idade " + std::to_string(velha) + " fora de " +
                std::to_string(kIdadeMinimaJogador) + ".." + std::to_string(kIdadeMaximaJogador) +
                " virou " + std::to_string(idade));
    }
    // An ability the game does not know, or that the editor does not offer for the position,
    // reads as 0: a goalkeeper's "Colocação", and for the others the "no ability" that the load
    // draws anew. An outfield 0 is how older files say "none": it is drawn without a word.
    for (auto* h : {&habilidade1, &habilidade2}) {
        // Example: an outfield 0 passes silently and is drawn later. A goalkeeper ability that
        // habilidadedaposicao rejects is set to 0 and reported.
        const int v = *h;
        if (habilidadedaposicao(posicao, v) || (posicao != kGoleiro && v == 0)) continue;
        *h = 0;
        corrige(quem + "habilidade " + std::to_string(v) +
                (habilidadevalida(v) ? std::string(" não é de ") +
                                           (posicao == kGoleiro ? "goleiro" : "jogador de linha")
                                     : std::string(" não existe")) +
                (posicao == kGoleiro ? ": virou 0" : ": será sorteada"));
    }
    return true;
}

// Clamps v into [minimo, maximo] and returns 1 only when it had to move it.
template <class T>
int limita(T& v, T minimo, T maximo) {
    if (v < minimo) {
        v = minimo;
        return 1;
    }
    if (v > maximo) {
        v = maximo;
        return 1;
    }
    return 0;
}

// Appends the int's four bytes in the machine's byte order.
void escrevei32(std::vector<uint8_t>& v, int32_t x) {
    const size_t at = v.size();
    v.resize(at + 4);
    std::memcpy(v.data() + at, &x, 4);
}

// Appends the record's bytes exactly as it lies in memory, padding included, so the file layout is
// the struct layout.
template <class T>
void escreveregistro(std::vector<uint8_t>& v, const T& r) {
    const size_t at = v.size();
    v.resize(at + sizeof(T));
    std::memcpy(v.data() + at, &r, sizeof(T));
}

// Refuses empty, "." and "..", and any name holding '/', '\\' or a NUL byte, so the name is a
// single entry inside the teams folder. The explicit length 3 puts the NUL into the searched set;
// a plain literal would end before it.
bool nomedearquivoseguro(const std::string& n) {
    if (n.empty() || n == "." || n == "..") return false;
    return n.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

// True when the stored length fits the capacity N.
template <int N>
bool comprimentobom(const TString<N>& t) {
    return t.tamanhobruto <= N;
}

// A used slot that cannot be a player: the free-slot mark with one byte changed (its length or
// one of its letters), or a player aged 0 or less. Either is a damaged file, never a player.
std::string danovaga(const TString<35>& nome, int32_t idade, int k) {
    // An intact free slot is not damage. The six bytes are compared with the length 5 followed by
    // the mark's five characters. Exactly one differing byte, for example a length of 6, reads as
    // a damaged free slot. Two or more differences are taken as a real name.
    if (slotlivre(nome)) return {};
    uint8_t bruto[6];
    std::memcpy(bruto, &nome, sizeof bruto);
    const uint8_t marca[6] = {5, 'n', 'o', 'm', 'e', 0xF8};
    int diferentes = 0;
    for (int i = 0; i < 6; ++i) diferentes += bruto[i] != marca[i];
    if (diferentes == 1) return "vaga livre danificada (jogador " + std::to_string(k + 1) + ")";
    // The age is checked only after the mark test, so an age of 0 is reported as a probable
    // damaged free slot.
    if (idade == 0)
        return "jogador " + std::to_string(k + 1) + " sem idade (vaga livre danificada?)";
    if (idade < 0) return "jogador " + std::to_string(k + 1) + " com idade negativa";
    return {};
}

}  // namespace

// Joins the messages with "; "; an empty list gives "".
std::string juntacorrecoes(const std::vector<std::string>& correcoes) {
    std::string r;
    for (const std::string& c : correcoes) r += (r.empty() ? "" : "; ") + c;
    return r;
}

// Returns the first problem found, checking in order the country, the six header texts and then
// each player slot, or "" when there is none. It only decides refusal and changes nothing.
std::string danoclube(const TArquivoClube& c) {
    const TCabecalhoClube& h = c.cabecalho;
    if (h.pais >= kNumPaises) return "país inválido (" + std::to_string(h.pais) + ")";
    const struct {
        bool bom;
        const char* campo;
    } textos[] = {
        {comprimentobom(h.nome), "nome"},       {comprimentobom(h.nomecompleto), "nome completo"},
        {comprimentobom(h.estadio), "estádio"}, {comprimentobom(h.arquivo), "arquivo"},
        {comprimentobom(h.escudo), "escudo"},   {comprimentobom(h.tecnico), "técnico"}};
    for (const auto& t : textos)
        if (!t.bom)
            return std::string("comprimento do texto acima da capacidade (") + t.campo + ")";
    // Free slots are length-checked too, before danovaga reads their bytes.
    for (int k = 0; k < kMaxJogadoresClube; ++k) {
        if (!comprimentobom(c.elenco.nome[k]))
            return "comprimento do texto acima da capacidade (jogador " + std::to_string(k + 1) +
                   ")";
        if (std::string dano = danovaga(c.elenco.nome[k], c.elenco.idade[k], k); !dano.empty())
            return dano;
    }
    return {};
}

// Accepts countries 0..kPersonalizado-1 only. lerselecoes relies on this range to index its
// seen-country list.
std::string danoselecao(const TSelecao& s) {
    if (s.pais < 0 || s.pais >= kPersonalizado)
        return "país inválido (" + std::to_string(s.pais) + ")";
    if (!comprimentobom(s.escudo)) return "comprimento do texto acima da capacidade (escudo)";
    if (!comprimentobom(s.tecnico)) return "comprimento do texto acima da capacidade (técnico)";
    for (int k = 0; k < kMaxJogadoresSelecao; ++k) {
        if (!comprimentobom(s.nome[k]))
            return "comprimento do texto acima da capacidade (jogador " + std::to_string(k + 1) +
                   ")";
        if (std::string dano = danovaga(s.nome[k], s.idade[k], k); !dano.empty()) return dano;
    }
    return {};
}

// Compares the stored bytes, without the string's terminating NUL, with the five-character mark.
bool slotlivre(const TString<35>& nome) {
    return nome.tamanho() == 0 || nome.bruto() == std::string_view(kMarcaLivre, 5);
}

void marcaslotlivre(TString<35>& nome) { nome.definebruto(std::string_view(kMarcaLivre, 5)); }

// Counts the slots that are not free; the TSelecao overload below works the same way.
int slotsusados(const TElencoClube& e) {
    int n = 0;
    for (const auto& nome : e.nome) n += !slotlivre(nome);
    return n;
}

int slotsusados(const TSelecao& s) {
    int n = 0;
    for (const auto& nome : s.nome) n += !slotlivre(nome);
    return n;
}

// Counts only used slots. Every position other than kGoleiro counts as outfield. A club needs at
// least 1 goalkeeper and 11 others.
bool clubejogavel(const TElencoClube& e) {
    int goleiros = 0, outros = 0;
    for (int k = 0; k < kMaxJogadoresClube; ++k) {
        if (slotlivre(e.nome[k])) continue;
        (e.posicao[k] == kGoleiro ? goleiros : outros)++;
    }
    return goleiros >= 1 && outros >= 11;
}

// A national team needs more: at least 2 goalkeepers and 16 others.
bool selecaojogavel(const TSelecao& s) {
    int goleiros = 0, outros = 0;
    for (int k = 0; k < kMaxJogadoresSelecao; ++k) {
        if (slotlivre(s.nome[k])) continue;
        (s.posicao[k] == kGoleiro ? goleiros : outros)++;
    }
    return goleiros >= 2 && outros >= 16;
}

// Only the total size is checked. The 4-byte value ahead of each record is skipped and never
// compared. The squad starts at 188, after the header and the second 4-byte value.
Lido<TArquivoClube> decodificaclubebruto(std::span<const uint8_t> bytes) {
    Lido<TArquivoClube> r;
    if (bytes.size() != kTamanhoArquivoClube) {
        r.erro = "tamanho inválido para um clube: " + std::to_string(bytes.size()) + " bytes";
        return r;
    }
    TArquivoClube c;
    std::memcpy(&c.cabecalho, bytes.data() + 4, sizeof(TCabecalhoClube));
    std::memcpy(&c.elenco, bytes.data() + 188, sizeof(TElencoClube));
    r.valor = c;
    return r;
}

// A national-team file is a single record after its leading 4-byte value.
Lido<TSelecao> decodificaselecaobruta(std::span<const uint8_t> bytes) {
    Lido<TSelecao> r;
    if (bytes.size() != kTamanhoArquivoSelecao) {
        r.erro = "tamanho inválido para uma seleção: " + std::to_string(bytes.size()) + " bytes";
        return r;
    }
    TSelecao s;
    std::memcpy(&s, bytes.data() + 4, sizeof(TSelecao));
    r.valor = s;
    return r;
}

// Returns the number of corrections, and fills `correcoes` when it is given. Text lengths are cut
// first, before anything reads the strings. The header is corrected before the players, so a
// player's nationality fallback takes the already corrected country.
int saneiaclube(TArquivoClube& c, std::vector<std::string>* correcoes) {
    TCabecalhoClube& h = c.cabecalho;
    TElencoClube& e = c.elenco;
    int n = 0;
    auto corrige = [&](std::string o_que) {
        ++n;
        if (correcoes) correcoes->push_back(std::move(o_que));
    };
    auto jogador = [&](int k) {
        return "jogador " + std::to_string(k + 1) + " (" + e.nome[k].utf8() + "): ";
    };
    // These cuts are counted but produce no message.
    n += cortatexto(h.nome) + cortatexto(h.nomecompleto) + cortatexto(h.estadio) +
         cortatexto(h.arquivo) + cortatexto(h.escudo) + cortatexto(h.tecnico);
    if (tiracontrole(h.nome))
        corrige("caracteres de controle retirados do nome (" + h.nome.utf8() + ")");
    if (tiracontrole(h.nomecompleto)) corrige("caracteres de controle retirados do nome completo");
    if (tiracontrole(h.estadio)) corrige("caracteres de controle retirados do estádio");
    if (tiracontrole(h.escudo)) corrige("caracteres de controle retirados do escudo");
    if (tiracontrole(h.tecnico)) corrige("caracteres de controle retirados do técnico");
    bool inutilizavel = false;
    // An unknown country makes the team unplayable even when its squad is complete; `inutilizavel`
    // carries that to the flag at the end.
    if (h.pais >= kNumPaises) {
        corrige("país " + std::to_string(h.pais) + " não existe: time não jogável");
        h.pais = kPersonalizado;
        inutilizavel = true;
    }
    // Only the upper bound is enforced for a club's level, unlike a national team's 1..25.
    if (h.nivel > 25) {
        corrige("nível " + std::to_string(h.nivel) + " virou 25");
        h.nivel = 25;
    }
    // kSemEstado is accepted as it is; any other value from kNumEstados up is replaced by it.
    if (h.estado >= kNumEstados && h.estado != kSemEstado) {
        corrige("estado " + std::to_string(h.estado) + " não existe: ficou sem estado");
        h.estado = kSemEstado;
    }
    for (int k = 0; k < kMaxJogadoresClube; ++k) {
        // The cut runs on every slot, free ones included, so no later read sees a length above the
        // capacity.
        n += cortatexto(e.nome[k]);
        if (slotlivre(e.nome[k])) continue;
        // The position is checked before saneiajogador because the ability checks depend on it.
        if (e.posicao[k] >= kNumPosicoes) {
            corrige(jogador(k) + "posição " + std::to_string(e.posicao[k]) +
                    " não existe: jogador retirado");
            e.nome[k].tamanhobruto = 0;  // a player with no position cannot be fielded
            continue;
        }
        if (!saneiajogador(e.nome[k], e.posicao[k], e.idade[k], e.habilidade1[k], e.habilidade2[k],
                           k, corrige))
            continue;
        // Example: a player with nationality kNumPaises in a club whose country was corrected to
        // kPersonalizado also gets kPersonalizado.
        if (e.pais[k] >= kNumPaises) {
            corrige(jogador(k) + "nacionalidade " + std::to_string(e.pais[k]) + " virou a do time");
            e.pais[k] = h.pais;
        }
        if (e.estrela[k] > 1) {
            corrige(jogador(k) + "estrela " + std::to_string(e.estrela[k]) + " virou 1");
            e.estrela[k] = 1;
        }
        if (e.status[k] > 1) {
            corrige(jogador(k) + "titular " + std::to_string(e.status[k]) + " virou 1");
            e.status[k] = 1;
        }
    }
    // A club flagged unplayable stays unplayable. A flagged one is cleared when its country was
    // unknown or its used slots lack 1 goalkeeper and 11 others. For example, 1 goalkeeper and 10
    // outfield players sets the flag to 0 and counts a correction.
    const uint8_t valido = (h.valido != 0 && !inutilizavel && clubejogavel(e)) ? 1 : 0;
    if (valido != h.valido) {
        // A file that claims a squad it does not have (or the reverse) is told; one left out
        // because a correction above took its players is told too.
        corrige(valido ? "marcado como não jogável, mas o elenco é jogável: passa a ser jogável"
                       : "marcado como jogável sem elenco jogável (1 goleiro e 11 outros): deixado "
                         "de fora");
        h.valido = valido;
    }
    return n;
}

// Same approach as saneiaclube, but the player count and the playable flag are always recomputed
// from the squad in both directions.
int saneiaselecao(TSelecao& s, std::vector<std::string>* correcoes) {
    int n = cortatexto(s.escudo) + cortatexto(s.tecnico);
    auto corrige = [&](std::string o_que) {
        ++n;
        if (correcoes) correcoes->push_back(std::move(o_que));
    };
    if (tiracontrole(s.escudo)) corrige("caracteres de controle retirados do escudo");
    if (tiracontrole(s.tecnico)) corrige("caracteres de controle retirados do técnico");
    auto jogador = [&](int k) {
        return "jogador " + std::to_string(k + 1) + " (" + s.nome[k].utf8() + "): ";
    };
    // The confederation is always worked out from the country, whatever the file holds.
    s.confederacao = confederacao(s.pais, true);
    // Clamped to 1..25 at both ends: 0 becomes 1 and 40 becomes 25.
    if (s.nivel < 1 || s.nivel > 25) {
        const int32_t antes = s.nivel;
        limita<int32_t>(s.nivel, 1, 25);
        corrige("nível " + std::to_string(antes) + " virou " + std::to_string(s.nivel));
    }
    for (int k = 0; k < kMaxJogadoresSelecao; ++k) {
        n += cortatexto(s.nome[k]);
        if (slotlivre(s.nome[k])) continue;
        // Slots with an invalid position are freed (length 0), so they drop out of the count
        // below.
        if (!posicaovalida(s.posicao[k])) {
            corrige(jogador(k) + "posição " + std::to_string(s.posicao[k]) +
                    " não existe: jogador retirado");
            s.nome[k].tamanhobruto = 0;
            continue;
        }
        if (!saneiajogador(s.nome[k], s.posicao[k], s.idade[k], s.habilidade1[k], s.habilidade2[k],
                           k, corrige))
            continue;
        if (s.estrela[k] > 1) {
            corrige(jogador(k) + "estrela " + std::to_string(s.estrela[k]) + " virou 1");
            s.estrela[k] = 1;
        }
        // Any value other than 0 or 1 becomes 1.
        if (s.escalacao[k] != 0 && s.escalacao[k] != 1) {
            corrige(jogador(k) + "escalação " + std::to_string(s.escalacao[k]) + " virou 1");
            s.escalacao[k] = 1;
        }
    }
    // The count is taken after the removals above, so freed slots are not counted.
    const int usados = slotsusados(s);
    if (s.numjogadores != usados) {
        corrige("número de jogadores " + std::to_string(s.numjogadores) + " virou " +
                std::to_string(usados));
        s.numjogadores = usados;
    }
    // Example: a file flagged 0 whose slots hold 2 goalkeepers and 16 others becomes 1, and a
    // correction is counted.
    const uint8_t valido = selecaojogavel(s) ? 1 : 0;
    if (s.valido != valido) {
        corrige(valido ? "marcada como não jogável, mas o elenco é jogável: passa a ser jogável"
                       : "marcada como jogável sem elenco jogável (2 goleiros e 16 outros): fica "
                         "não jogável");
        s.valido = valido;
    }
    return n;
}

// Writes 1 before the header and 1 before the squad; decodificaclubebruto skips both when reading.
std::vector<uint8_t> codificaclube(const TArquivoClube& c) {
    std::vector<uint8_t> v;
    v.reserve(kTamanhoArquivoClube);
    escrevei32(v, 1);
    escreveregistro(v, c.cabecalho);
    escrevei32(v, 1);
    escreveregistro(v, c.elenco);
    return v;
}

std::vector<uint8_t> codificaselecao(const TSelecao& s) {
    std::vector<uint8_t> v;
    v.reserve(kTamanhoArquivoSelecao);
    escrevei32(v, 1);
    escreveregistro(v, s);
    return v;
}

// The checks run in order: link defect, type, size, open, read. Each failure returns a message
// prefixed with the file name. The status uses an error code, so a missing path gives an empty
// type and reads as not found instead of throwing.
Lido<std::vector<uint8_t>> learquivo(const fs::path& caminho, size_t tamanho) {
    Lido<std::vector<uint8_t>> r;
    std::error_code ec;
    const auto tipo = fs::status(caminho, ec).type();
    if (const std::string link = defeitolink(caminho); !link.empty()) {
        r.erro = nomeexibido(caminho) + ": " + link;
        return r;
    }
    if (tipo == fs::file_type::not_found || tipo == fs::file_type::none) {
        r.erro = nomeexibido(caminho) + ": arquivo não encontrado";
        return r;
    }
    if (tipo != fs::file_type::regular) {
        r.erro = nomeexibido(caminho) + ": não é um arquivo comum";
        return r;
    }
    const auto real = fs::file_size(caminho, ec);
    if (ec) {
        r.erro = nomeexibido(caminho) + ": não pode ser lido";
        return r;
    }
    // The size must match exactly, so a truncated or padded file is refused before anything is
    // read.
    if (real != tamanho) {
        r.erro = nomeexibido(caminho) + ": tamanho de " + std::to_string(real) +
                 " bytes (esperado " + std::to_string(tamanho) + ")";
        return r;
    }
    std::ifstream f(caminho, std::ios::binary);
    if (!f) {
        r.erro = nomeexibido(caminho) + ": não pode ser aberto";
        return r;
    }
    std::vector<uint8_t> v(tamanho);
    f.read(reinterpret_cast<char*>(v.data()), static_cast<std::streamsize>(tamanho));
    // A short read leaves gcount below the size and is reported, so a partly filled buffer is
    // never returned.
    if (static_cast<size_t>(f.gcount()) != tamanho) {
        r.erro = nomeexibido(caminho) + ": erro de leitura";
        return r;
    }
    r.valor = std::move(v);
    return r;
}

// The record is returned as stored, with no damage check and no corrections.
Lido<TArquivoClube> lerclubebruto(const fs::path& arquivo) {
    auto b = learquivo(arquivo, kTamanhoArquivoClube);
    if (!b) return {std::nullopt, b.erro};
    auto r = decodificaclubebruto(*b);
    if (!r) r.erro = nomeexibido(arquivo) + ": " + r.erro;
    return r;
}

// A damaged record is refused. Otherwise the corrections are applied and their messages kept in
// r.correcoes.
Lido<TArquivoClube> decodificaclube(std::span<const uint8_t> bytes) {
    auto r = decodificaclubebruto(bytes);
    if (!r) return r;
    if (std::string dano = danoclube(*r); !dano.empty()) return {std::nullopt, dano};
    saneiaclube(*r, &r.correcoes);
    return r;
}

Lido<TSelecao> decodificaselecao(std::span<const uint8_t> bytes) {
    auto r = decodificaselecaobruta(bytes);
    if (!r) return r;
    if (std::string dano = danoselecao(*r); !dano.empty()) return {std::nullopt, dano};
    saneiaselecao(*r, &r.correcoes);
    return r;
}

Lido<TArquivoClube> lerclube(const fs::path& arquivo) {
    auto b = learquivo(arquivo, kTamanhoArquivoClube);
    if (!b) return {std::nullopt, b.erro};
    auto r = decodificaclube(*b);
    if (!r) r.erro = nomeexibido(arquivo) + ": " + r.erro;
    return r;
}

Lido<TSelecao> lerselecaobruta(const fs::path& arquivo) {
    auto b = learquivo(arquivo, kTamanhoArquivoSelecao);
    if (!b) return {std::nullopt, b.erro};
    auto r = decodificaselecaobruta(*b);
    if (!r) r.erro = nomeexibido(arquivo) + ": " + r.erro;
    return r;
}

// The check is case-insensitive on the name: "29.S05" holding country 29 is accepted. "029.s05" is
// refused, because the expected name has no leading zero.
Lido<TSelecao> lerselecao(const fs::path& arquivo) {
    auto b = learquivo(arquivo, kTamanhoArquivoSelecao);
    if (!b) return {std::nullopt, b.erro};
    auto r = decodificaselecao(*b);
    if (!r) return {std::nullopt, nomeexibido(arquivo) + ": " + r.erro};
    // The file name is the country: a file holding another country is misplaced, not that team.
    const std::string esperado = std::to_string(r->pais) + ".s05";
    std::string nome = nomeexibido(arquivo);
    for (char& ch : nome)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    if (nome != esperado) {
        return {std::nullopt, nomeexibido(arquivo) + ": guarda a seleção do país " +
                                  std::to_string(r->pais) + " (" + std::string(nomepais(r->pais)) +
                                  "), que deveria estar em " + esperado};
    }
    return r;
}

// Runs the full club read with its corrections, then keeps only the header fields the summary
// needs. The file name is kept both in UTF-8 and converted to Cp1252 for the summary's own text
// field.
Lido<TResumoLido> lerresumo(const fs::path& arquivo) {
    auto c = lerclube(arquivo);
    if (!c) return {std::nullopt, c.erro};
    TResumoLido r{};
    const TCabecalhoClube& h = c->cabecalho;
    r.resumo.pais = h.pais;
    r.resumo.valido = h.valido;
    r.resumo.versao = h.versao;
    r.resumo.nivel = h.nivel;
    r.resumo.nome = h.nome;
    r.arquivo = arquivo.filename().string();
    r.resumo.arquivo.definebruto(utf8paraCp1252(r.arquivo));
    r.correcoes = std::move(c.correcoes);
    return {r, {}};
}

// A folder that cannot be opened gives an empty list, and an error while iterating keeps the names
// found so far. The extension is matched case-insensitively, and the name must be longer than it,
// so a bare ".b08" is skipped. With soarquivos false, folders with a matching name are listed too.
// The result is sorted by byte order.
std::vector<std::string> listaentradas(const fs::path& pasta, std::string_view extensao,
                                       bool soarquivos) {
    std::vector<std::string> nomes;
    std::error_code ec;
    fs::directory_iterator it(pasta, ec);
    if (ec) return nomes;
    auto minuscula = [](std::string s) {
        for (char& ch : s)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        return s;
    };
    const std::string ext = minuscula(std::string(extensao));
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code ec2;
        if (soarquivos && !it->is_regular_file(ec2)) continue;
        const std::string nome = it->path().filename().string();
        if (nome.size() <= ext.size()) continue;
        if (minuscula(nome.substr(nome.size() - ext.size())) != ext) continue;
        nomes.push_back(nome);
    }
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

fs::path pastatimes(const fs::path& raiz) { return raiz / "teams"; }
fs::path pastaselecoes(const fs::path& raiz) { return raiz / "teams" / "selecoes"; }
fs::path pastaescudos(const fs::path& raiz) { return raiz / "teams" / "escudos"; }

std::vector<TResumoLido> lerresumos(const fs::path& raiz, std::vector<std::string>* erros) {
    std::vector<TResumoLido> v;
    const fs::path pasta = pastatimes(raiz);
    // Every entry named like a club file, folders included: each one that is not read is reported.
    for (const auto& nome : listaentradas(pasta, ".b08", false)) {
        auto r = lerresumo(pasta / nome);
        if (r) {
            v.push_back(std::move(*r));
        } else if (erros) {
            erros->push_back(r.erro);
        }
    }
    return v;
}

// Country files are read in sorted name order. When two files hold the same country, the first in
// byte order wins: "29.S05" sorts before "29.s05". Later ones are reported as duplicates.
std::vector<TSelecao> lerselecoes(const fs::path& raiz, std::vector<std::string>* erros,
                                  std::vector<std::string>* correcoes) {
    std::vector<TSelecao> v;
    const fs::path pasta = pastaselecoes(raiz);
    std::vector<bool> visto(kPersonalizado, false);
    for (const auto& nome : listaentradas(pasta, ".s05", false)) {
        auto s = lerselecao(pasta / nome);
        // The index stays within kPersonalizado because danoselecao refused any other country.
        if (s && visto[static_cast<size_t>(s->pais)]) {
            // Only on a file system that tells "29.s05" from "29.S05".
            if (erros)
                erros->push_back(nome + ": outra seleção do país " + std::to_string(s->pais) +
                                 " já foi lida");
        } else if (s) {
            visto[static_cast<size_t>(s->pais)] = true;
            if (correcoes && !s.correcoes.empty())
                correcoes->push_back(nome + ": " + juntacorrecoes(s.correcoes));
            v.push_back(*s);
        } else if (erros) {
            erros->push_back(s.erro);
        }
    }
    return v;
}

// The version and the playable flag are written into the caller's record before encoding, so the
// caller sees them afterwards. The flag comes from the squad alone.
std::string gravaclube(const fs::path& arquivo, TArquivoClube& clube) {
    clube.cabecalho.versao = kVersaoArquivo;
    clube.cabecalho.valido = clubejogavel(clube.elenco) ? 1 : 0;
    return gravaarquivo(arquivo, codificaclube(clube));
}

std::string gravaselecao(const fs::path& arquivo, TSelecao& selecao) {
    selecao.valido = selecaojogavel(selecao) ? 1 : 0;
    return gravaarquivo(arquivo, codificaselecao(selecao));
}

// The file name comes from the header's arquivo field plus ".b08". A refused name returns a
// message and nothing is written.
std::string timesalvar(const fs::path& raiz, TArquivoClube& clube) {
    const std::string nome = clube.cabecalho.arquivo.utf8();
    if (!nomedearquivoseguro(nome)) return "Nome de arquivo inválido: \"" + nome + "\"";
    return gravaclube(pastatimes(raiz) / (nome + ".b08"), clube);
}

// The file is named after the country, which is the name lerselecao expects when it reads the file
// back.
std::string selecaosalvar(const fs::path& raiz, TSelecao& selecao) {
    if (selecao.pais < 0 || selecao.pais >= kPersonalizado) {
        return "País inválido para uma seleção: " + std::to_string(selecao.pais);
    }
    return gravaselecao(pastaselecoes(raiz) / (std::to_string(selecao.pais) + ".s05"), selecao);
}

}  // namespace tarvello
