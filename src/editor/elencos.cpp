/*
 * Squad operations shared by club and national-team records. Overloads of le, escreve,
 * definetitular, slots and nomes hide the two record layouts, so the templates primeirolivre,
 * altera and consulta work on either. Reads go through consulta. Changes go through altera, which
 * copies the record, lets a lambda edit the copy, brings a national team's count up to date and
 * writes the copy through salvaclube or salvaselecao. A slot counts as free when slotlivre holds
 * for its name. transferejogador writes two club files at once through prepared writes, with a
 * rollback of the first when the second fails.
 */
#include "editor/elencos.h"

#include <algorithm>

namespace tarvello {

namespace {

// ---- One player slot of either record ----

TJogadorEditor le(const TArquivoClube& c, int k) {
    // The starter mark of a club player comes from `status`.
    const TElencoClube& e = c.elenco;
    TJogadorEditor j;
    j.nome = e.nome[k].utf8();
    j.posicao = e.posicao[k];
    j.pais = e.pais[k];
    j.idade = e.idade[k];
    j.habilidade1 = e.habilidade1[k];
    j.habilidade2 = e.habilidade2[k];
    j.estrela = e.estrela[k] != 0;
    j.titular = e.status[k] != 0;
    return j;
}

// A national-team record has no per-slot country, so every player gets the team's own country.
TJogadorEditor le(const TSelecao& s, int k) {
    TJogadorEditor j;
    j.nome = s.nome[k].utf8();
    j.posicao = s.posicao[k];
    j.pais = s.pais;
    j.idade = s.idade[k];
    j.habilidade1 = s.habilidade1[k];
    j.habilidade2 = s.habilidade2[k];
    j.estrela = s.estrela[k] != 0;
    j.titular = s.escalacao[k] != 0;
    return j;
}

// Everything but the name and the starter mark.
void escreve(TArquivoClube& c, int k, const TJogadorEditor& j) {
    TElencoClube& e = c.elenco;
    // Values are narrowed to uint8_t. The age passes through limitaidade first.
    e.posicao[k] = static_cast<uint8_t>(j.posicao);
    e.pais[k] = static_cast<uint8_t>(j.pais);
    e.idade[k] = static_cast<uint8_t>(limitaidade(j.idade));
    e.habilidade1[k] = static_cast<uint8_t>(j.habilidade1);
    e.habilidade2[k] = static_cast<uint8_t>(j.habilidade2);
    e.estrela[k] = j.estrela ? 1 : 0;
}

// No country is written: j.pais is ignored for a national team.
void escreve(TSelecao& s, int k, const TJogadorEditor& j) {
    s.posicao[k] = j.posicao;
    s.idade[k] = limitaidade(j.idade);
    s.habilidade1[k] = j.habilidade1;
    s.habilidade2[k] = j.habilidade2;
    s.estrela[k] = j.estrela ? 1 : 0;
}

void definetitular(TArquivoClube& c, int k, bool t) { c.elenco.status[k] = t ? 1 : 0; }
void definetitular(TSelecao& s, int k, bool t) { s.escalacao[k] = t ? 1 : 0; }

int slots(const TArquivoClube&) { return kMaxJogadoresClube; }
int slots(const TSelecao&) { return kMaxJogadoresSelecao; }
TString<35>* nomes(TArquivoClube& c) { return c.elenco.nome; }
TString<35>* nomes(TSelecao& s) { return s.nome; }
const TString<35>* nomes(const TArquivoClube& c) { return c.elenco.nome; }
const TString<35>* nomes(const TSelecao& s) { return s.nome; }

// A national team's count follows its used slots after every change.
void acertacontagem(TSelecao& s) { s.numjogadores = slotsusados(s); }

// Returns the lowest free slot, or -1 when every slot is used.
template <class R>
int primeirolivre(const R& rec) {
    for (int k = 0; k < slots(rec); ++k)
        if (slotlivre(nomes(rec)[k])) return k;
    return -1;
}

// Copies the squad's record, lets `f` change the copy (it returns an error to refuse), then
// writes the copy; the working set changes only when the write succeeded.
template <class F>
std::string altera(BaseEditor& b, RefElenco r, F&& f) {
    // The squad must exist before anything is copied. When `f` refuses, nothing is written. A
    // national team's numjogadores is recomputed on the copy before the write, so the file's count
    // matches its used slots.
    if (!elencovalido(b, r)) return "Time inexistente";
    if (r.selecao) {
        TSelecao s = b.selecoes[static_cast<size_t>(r.indice)];
        if (auto erro = f(s); !erro.empty()) return erro;
        acertacontagem(s);
        return salvaselecao(b, s);
    }
    TArquivoClube c = b.clubes[static_cast<size_t>(r.indice)].dados;
    if (auto erro = f(c); !erro.empty()) return erro;
    return salvaclube(b, r.indice, c);
}

// Does no validity check; every caller runs elencovalido or slotusado first.
template <class F>
auto consulta(const BaseEditor& b, RefElenco r, F&& f) {
    if (r.selecao) return f(b.selecoes[static_cast<size_t>(r.indice)]);
    return f(b.clubes[static_cast<size_t>(r.indice)].dados);
}

// Both abilities must be on the position's list. For example, a goalkeeper with ability 5 gets -1
// from itemdahabilidade and is refused.
std::string confere(const TJogadorEditor& j) {
    if (!posicaovalida(j.posicao)) return "Posição inválida";
    if (itemdahabilidade(j.posicao, j.habilidade1) < 0 ||
        itemdahabilidade(j.posicao, j.habilidade2) < 0)
        return "Característica inválida para a posição";
    return {};
}

std::string cheio(RefElenco r) {
    return "Você já tem " + std::to_string(numslots(r)) + " jogadores no time";
}

}  // namespace

bool elencovalido(const BaseEditor& b, RefElenco r) {
    if (r.selecao) return selecaoemuso(b, r.indice);
    return clubevalido(b, r.indice);
}

int numslots(RefElenco r) { return r.selecao ? kMaxJogadoresSelecao : kMaxJogadoresClube; }

// if constexpr picks the layout: a national team keeps its names on the record itself, a club
// under `elenco`. An invalid squad counts 0.
int jogadoresnoelenco(const BaseEditor& b, RefElenco r) {
    if (!elencovalido(b, r)) return 0;
    return consulta(b, r, [](const auto& rec) {
        if constexpr (std::is_same_v<std::decay_t<decltype(rec)>, TSelecao>)
            return slotsusados(rec);
        else
            return slotsusados(rec.elenco);
    });
}

bool slotusado(const BaseEditor& b, RefElenco r, int slot) {
    // The range check comes before indexing, so an out-of-range slot reads as unused instead of
    // indexing past the arrays.
    if (!elencovalido(b, r) || slot < 0 || slot >= numslots(r)) return false;
    return consulta(b, r, [&](const auto& rec) {
        if constexpr (std::is_same_v<std::decay_t<decltype(rec)>, TSelecao>)
            return !slotlivre(rec.nome[slot]);
        else
            return !slotlivre(rec.elenco.nome[slot]);
    });
}

TJogadorEditor jogadordoslot(const BaseEditor& b, RefElenco r, int slot) {
    if (!elencovalido(b, r) || slot < 0 || slot >= numslots(r)) return {};
    return consulta(b, r, [&](const auto& rec) { return le(rec, slot); });
}

// One pass over all slots per position, so positions group in order and slots stay ascending
// inside each group. For example, slot 0 (position 0), slot 1 (position 2) and slot 3 (position 0)
// give [0, 3, 1].
std::vector<int> ordemelenco(const BaseEditor& b, RefElenco r) {
    std::vector<int> v;
    for (int p = 0; p < kNumPosicoes; ++p)
        for (int k = 0; k < numslots(r); ++k)
            if (slotusado(b, r, k) && jogadordoslot(b, r, k).posicao == p) v.push_back(k);
    return v;
}

int contatitulares(const BaseEditor& b, RefElenco r) {
    int n = 0;
    for (int k = 0; k < numslots(r); ++k)
        if (slotusado(b, r, k) && jogadordoslot(b, r, k).titular) ++n;
    return n;
}

std::string elencocheio(const BaseEditor& b, RefElenco r) {
    return jogadoresnoelenco(b, r) >= numslots(r) ? cheio(r) : std::string();
}

// A goalkeeper's items map one-to-one to abilities 0..3. Any other position's items are offset by
// 4, so item 2 is ability 6, and itemdahabilidade maps 6 back to 2.
int numitenshabilidade(int posicao) { return posicao == kGoleiro ? 4 : kNumHabilidades - 4; }

int habilidadedoitem(int posicao, int item) {
    if (!posicaovalida(posicao) || item < 0 || item >= numitenshabilidade(posicao)) return -1;
    return posicao == kGoleiro ? item : item + 4;
}

int itemdahabilidade(int posicao, int habilidade) {
    if (!habilidadedaposicao(posicao, habilidade)) return -1;
    return posicao == kGoleiro ? habilidade : habilidade - 4;
}

std::string textocaracteristicas(int habilidade1, int habilidade2) {
    // An invalid ability on either side gives an empty text.
    if (!habilidadevalida(habilidade1) || !habilidadevalida(habilidade2)) return {};
    if (habilidade1 == habilidade2) return std::string(nomehabilidade(habilidade1));
    return std::string(siglahabilidade(habilidade1)) + "/" +
           std::string(siglahabilidade(habilidade2));
}

int paisinicialjogador(const BaseEditor& b) {
    // The remembered country is used only when it lies between 1 and kPersonalizado-1. The initial
    // -1 falls back to kBrasil.
    return b.paisultimojogador > 0 && b.paisultimojogador < kPersonalizado ? b.paisultimojogador
                                                                           : kBrasil;
}

namespace {

// The name as the slot will hold it: no control characters, at most 30 characters (the same
// rule the readers of the team files apply).
TString<35> nomedojogador(const std::string& nome) {
    // Control characters are removed before the length is cut, so they never take room from the
    // name. A name made only of control characters ends up empty, which adicionajogador refuses.
    TString<35> t{};
    t.define(nome);
    tiracontrole(t);
    if (t.tamanho() > kMaxNomeJogador) t.tamanhobruto = kMaxNomeJogador;
    return t;
}

}  // namespace

// The country is checked only for a club, since a national team's players take its country. The
// free slot is found on the copy inside altera, so a full squad returns the cheio message and
// writes nothing.
std::string adicionajogador(BaseEditor& b, RefElenco r, const TJogadorEditor& j, int* slot) {
    if (nomedojogador(j.nome).vazio()) return "Nome do jogador em Branco";
    if (auto erro = confere(j); !erro.empty()) return erro;
    if (!r.selecao && (!paisvalido(j.pais) || j.pais == kPersonalizado)) return "País inválido";
    int usado = -1;
    auto erro = altera(b, r, [&](auto& rec) -> std::string {
        const int k = primeirolivre(rec);
        if (k < 0) return cheio(r);
        nomes(rec)[k] = nomedojogador(j.nome);
        escreve(rec, k, j);
        definetitular(rec, k, false);
        usado = k;
        return {};
    });
    if (!erro.empty()) return erro;
    // The nationality is remembered only after a club write succeeded.
    if (!r.selecao) b.paisultimojogador = j.pais;
    if (slot) *slot = usado;
    return {};
}

// Only used slots can be edited. The name is replaced only when the new one is not empty and
// differs in raw bytes. The starter mark is kept, because escreve does not write it.
std::string editajogador(BaseEditor& b, RefElenco r, int slot, const TJogadorEditor& j) {
    if (!slotusado(b, r, slot)) return "Jogador inexistente";
    if (auto erro = confere(j); !erro.empty()) return erro;
    if (!r.selecao && (!paisvalido(j.pais) || j.pais == kPersonalizado)) return "País inválido";
    return altera(b, r, [&](auto& rec) -> std::string {
        TString<35>& nome = nomes(rec)[slot];
        const TString<35> novo = nomedojogador(j.nome);
        if (!novo.vazio() && nome.bruto() != novo.bruto()) nome = novo;
        escreve(rec, slot, j);
        return {};
    });
}

// Only the name is marked free; the other fields of the slot stay in the record but no longer
// count. For a national team, altera recounts the players.
std::string excluijogador(BaseEditor& b, RefElenco r, int slot) {
    if (!slotusado(b, r, slot)) return "Jogador inexistente";
    return altera(b, r, [&](auto& rec) -> std::string {
        marcaslotlivre(nomes(rec)[slot]);
        return {};
    });
}

// `mudou` is cleared first, so it stays false on every early return. With 11 starters, trying to
// make a non-starter a starter returns no error and writes nothing. Turning a starter off always
// goes through, for example 11 down to 10.
std::string alternatitular(BaseEditor& b, RefElenco r, int slot, bool* mudou) {
    if (mudou) *mudou = false;
    if (!slotusado(b, r, slot)) return "Jogador inexistente";
    const bool titular = jogadordoslot(b, r, slot).titular;
    if (!titular && contatitulares(b, r) >= kMaxTitulares) return {};
    auto erro = altera(b, r, [&](auto& rec) -> std::string {
        definetitular(rec, slot, !titular);
        return {};
    });
    if (erro.empty() && mudou) *mudou = true;
    return erro;
}

// Clubs only. limitaidade keeps the result in range, so a player already at the top age stays
// there.
std::string envelhecejogador(BaseEditor& b, int clube, int slot) {
    const RefElenco r{false, clube};
    if (!slotusado(b, r, slot)) return "Jogador inexistente";
    TArquivoClube c = b.clubes[static_cast<size_t>(clube)].dados;
    c.elenco.idade[slot] = static_cast<uint8_t>(limitaidade(c.elenco.idade[slot] + 1));
    return salvaclube(b, clube, c);
}

// The target must be a club in the current file version, other than the source, with at least one
// free slot.
bool podereceber(const BaseEditor& b, int de, int para) {
    if (de == para || !clubevalido(b, para) ||
        b.clubes[static_cast<size_t>(para)].dados.cabecalho.versao != kVersaoArquivo)
        return false;
    return primeirolivre(b.clubes[static_cast<size_t>(para)].dados) >= 0;
}

// Both new records are built in memory first. The raw name and the other fields are copied, the
// copy is not a starter, and the source slot is freed.
std::string transferejogador(BaseEditor& b, int slot, int de, int para) {
    if (!slotusado(b, RefElenco{false, de}, slot)) return "Jogador inexistente";
    if (!podereceber(b, de, para)) return "O clube escolhido não tem vaga";
    TArquivoClube origem = b.clubes[static_cast<size_t>(de)].dados;
    TArquivoClube destino = b.clubes[static_cast<size_t>(para)].dados;
    const TArquivoClube destinoantigo = destino;
    const int k = primeirolivre(destino);
    destino.elenco.nome[k] = origem.elenco.nome[slot];
    escreve(destino, k, le(origem, slot));
    definetitular(destino, k, false);
    marcaslotlivre(origem.elenco.nome[slot]);

    // Prepare both files; only when both are ready is either replaced.
    destino.cabecalho.versao = origem.cabecalho.versao = kVersaoArquivo;
    destino.cabecalho.valido = clubejogavel(destino.elenco) ? 1 : 0;
    origem.cabecalho.valido = clubejogavel(origem.elenco) ? 1 : 0;
    GravacaoPreparada gdestino, gorigem;
    if (auto erro = preparagravacao(arquivodoclube(b, para), codificaclube(destino), gdestino);
        !erro.empty())
        return erro;
    // If the source cannot be prepared, the target's prepared write is discarded, so neither file
    // changes.
    if (auto erro = preparagravacao(arquivodoclube(b, de), codificaclube(origem), gorigem);
        !erro.empty()) {
        descartagravacao(gdestino);
        return erro;
    }
    // The target's file exactly as it is now, to put back if the source cannot follow.
    auto lido = learquivo(arquivodoclube(b, para), kTamanhoArquivoClube);
    // When the target file cannot be read back, the encoding of its previous in-memory record is
    // what a rollback would write.
    const std::vector<uint8_t> antigo = lido ? *lido : codificaclube(destinoantigo);
    // Replacing the target failed, so the source's prepared write is discarded and neither file
    // changed.
    if (auto erro = confirmagravacao(gdestino); !erro.empty()) {
        descartagravacao(gorigem);
        return erro;
    }
    if (auto erro = confirmagravacao(gorigem); !erro.empty()) {
        // The target was already replaced, so its earlier bytes are written back. If that also
        // fails, both messages are returned joined by "; ".
        if (auto erro2 = gravaarquivo(arquivodoclube(b, para), antigo); !erro2.empty())
            return erro + "; " + erro2;
        return erro;
    }
    // Memory is updated only after both files were replaced.
    b.clubes[static_cast<size_t>(para)].dados = destino;
    b.clubes[static_cast<size_t>(de)].dados = origem;
    return {};
}

// The team is found by the club player's nationality. An unused slot, or a team not in use, gives
// SemSelecao. This path writes through salvaselecao directly rather than altera, so it recounts
// the players itself.
ResultadoCopia dragjogadorselecao(BaseEditor& b, int clube, int slot, std::string* erro) {
    const RefElenco r{false, clube};
    if (!slotusado(b, r, slot)) return ResultadoCopia::SemSelecao;
    const TJogadorEditor j = jogadordoslot(b, r, slot);
    if (!selecaoemuso(b, j.pais)) return ResultadoCopia::SemSelecao;
    const TSelecao& s = b.selecoes[static_cast<size_t>(j.pais)];
    if (slotsusados(s) >= kMaxJogadoresSelecao) return ResultadoCopia::SelecaoCheia;
    const TString<35>& nome = b.clubes[static_cast<size_t>(clube)].dados.elenco.nome[slot];
    // "Already called up" means a used slot whose name has the same raw bytes.
    for (int k = 0; k < kMaxJogadoresSelecao; ++k)
        if (!slotlivre(s.nome[k]) && s.nome[k].bruto() == nome.bruto())
            return ResultadoCopia::JaConvocado;
    TSelecao sel = s;
    const int k = primeirolivre(sel);
    sel.nome[k] = nome;
    escreve(sel, k, j);
    definetitular(sel, k, false);
    acertacontagem(sel);
    auto e = salvaselecao(b, sel);
    if (!e.empty()) {
        if (erro) *erro = e;
        return ResultadoCopia::Falhou;
    }
    return ResultadoCopia::Copiado;
}

}  // namespace tarvello
