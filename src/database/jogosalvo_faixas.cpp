/*
 * Describes, for each saved record type, the range each listed numeric field must stay within, and
 * checks a record against such a description. CAMPO builds each table entry at compile time from a
 * struct member: its name as text, its byte offset, its element type, its element count and the
 * bounds. The faixas* functions hand these tables out as spans. conferefaixas walks a raw record
 * by those offsets, widens each element to double and returns the first value outside its bounds
 * as a readable reason. textovalor formats the numbers in that reason.
 */
#include "database/jogosalvo_faixas.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include "model/diajogo.h"
#include "model/estado.h"
#include "model/limites.h"
#include "model/mensagem.h"
#include "model/partida.h"
#include "model/registros.h"
#include "model/tabelas.h"

namespace tarvello {
namespace {

// Day numbers: every date the calendar can reach while `temporada` stays in its range, with
// room to spare (a contract "for ever" in the tests is 1e6).
constexpr double kDataMaxima = 50'000'000;
// Money: the limit every rule that adds money clamps to.
constexpr double kDinheiro = static_cast<double>(kLimiteDinheiro);
// Counters that only grow over a career or a whole game.
constexpr double kContador = 1'000'000'000;
// Counters of one season or competition.
constexpr double kContadorTemporada = 1'000'000;
// Goals of one match (a shoot-out included).
constexpr double kGols = 1000;
// Highest ticket price the stadium screen allows.
constexpr double kPrecoIngresso = 999;
// Seats of one stadium sector: expansions stop at this limit.
constexpr double kAssentos = static_cast<double>(kMaxAssentos);

// Maps a member's declared type to the reader conferefaixas will use. Arrays are reduced to their
// element type, so int32_t[4] gives I32. Any other element type stops the build at the
// static_assert, so a field of another width can never be read with the wrong size.
template <class C>
constexpr TipoCampo tipode() {
    using E = std::remove_all_extents_t<C>;
    if constexpr (std::is_same_v<E, double>)
        return TipoCampo::F64;
    else if constexpr (std::is_same_v<E, float>)
        return TipoCampo::F32;
    else if constexpr (std::is_same_v<E, uint8_t>)
        return TipoCampo::U8;
    else {
        static_assert(std::is_same_v<E, int32_t>);
        return TipoCampo::I32;
    }
}

// The count is the member's size over its element's size: 1 for a scalar, 3 for a double[3] (24 /
// 8). The name comes from stringizing the member, so messages use the struct's own spelling.
#define CAMPO(R, c, minimo, maximo)                                                                \
    TFaixaCampo {                                                                                  \
#c, offsetof(R, c), tipode < decltype(R::c)>(),                                            \
            static_cast < int>(sizeof(R::c) / sizeof(std::remove_all_extents_t <decltype(R::c)>)), \
            minimo, maximo                                                                         \
    }

// A switch field, for which only 0 and 1 pass.
#define FLAG(R, c) CAMPO(R, c, 0, 1)

// Bounds for the game state record. A field not listed here gets no range check from this table.
constexpr TFaixaCampo kFEstado[] = {
    CAMPO(TEstadoJogo, fasecopa, 0, 100),
    CAMPO(TEstadoJogo, marcacopa, 0, 100),
    CAMPO(TEstadoJogo, jogocopa, 0, 100),
    CAMPO(TEstadoJogo, turnoestadual, 0, 100),
    CAMPO(TEstadoJogo, faseestadual, 0, 100),
    CAMPO(TEstadoJogo, turnolib, 0, 100),
    CAMPO(TEstadoJogo, faselib, 0, 100),
    CAMPO(TEstadoJogo, jogolib, 0, 100),
    CAMPO(TEstadoJogo, turnosul, 0, 100),
    CAMPO(TEstadoJogo, fasesul, 0, 100),
    CAMPO(TEstadoJogo, jogosul, 0, 100),
    CAMPO(TEstadoJogo, fasemundial, 0, 100),
    CAMPO(TEstadoJogo, numselecoestorneio, 0, 64),
    CAMPO(TEstadoJogo, fasetorneio, 0, 100),
    // One more edition every few seasons: the history keeps the first 50 and the count goes on.
    CAMPO(TEstadoJogo, edicoes, 0, kMaxTemporada),
    CAMPO(TEstadoJogo, sede, -1, 202),
    CAMPO(TEstadoJogo, cores, 0, 0xFFFFFF),
    // Which leagues' matches are shown (the options screen's four switches).
    CAMPO(TEstadoJogo, verjogos, 0, 1),
    FLAG(TEstadoJogo, vertrocatecnicos),
    FLAG(TEstadoJogo, verintervalo),
    FLAG(TEstadoJogo, verpenalty),
    FLAG(TEstadoJogo, cornalista),
    FLAG(TEstadoJogo, som),
    FLAG(TEstadoJogo, negrito),
    FLAG(TEstadoJogo, salvarescalacao),
    FLAG(TEstadoJogo, renovacontrato),
    FLAG(TEstadoJogo, substituicoesauto),
    FLAG(TEstadoJogo, ckcopa),
    FLAG(TEstadoJogo, ckestadual),
    FLAG(TEstadoJogo, ckinter),
    FLAG(TEstadoJogo, ckinter3),
    FLAG(TEstadoJogo, ckcopamundo),
    FLAG(TEstadoJogo, ckeurocopa),
    FLAG(TEstadoJogo, ckcopaamerica),
    FLAG(TEstadoJogo, marcatelafim),
    FLAG(TEstadoJogo, gruposreais2006),
};

// A player's money fields may not go negative, unlike a club's balance. His dates are day numbers
// up to kDataMaxima.
constexpr TFaixaCampo kFJogador[] = {
    FLAG(TJogador, estrela),
    CAMPO(TJogador, idade, 0, 120),
    // Strength stops at 100 through the yearly evolution; the start adds at most 19 to a base
    // of 65.
    CAMPO(TJogador, forca, 0, 150),
    CAMPO(TJogador, salario, 0, kDinheiro),
    CAMPO(TJogador, passe, 0, kDinheiro),
    CAMPO(TJogador, precovenda, 0, kDinheiro),
    CAMPO(TJogador, numero, 0, 99),
    CAMPO(TJogador, contusaoate, 0, kDataMaxima),
    CAMPO(TJogador, contratoate, 0, kDataMaxima),
    CAMPO(TJogador, energia, 0, 100),
    FLAG(TJogador, jogounapartida),
    FLAG(TJogador, avenda),
    CAMPO(TJogador, nota, 0, 10),
    CAMPO(TJogador, evolucao, -100, 100),
    FLAG(TJogador, soproximojogo),
    FLAG(TJogador, jogouhoje),
    CAMPO(TJogador, cartoespartida, 0, 10),
    CAMPO(TJogador, amarelos, 0, kContadorTemporada),
    CAMPO(TJogador, suspensao, 0, kContadorTemporada),
    CAMPO(TJogador, gols, 0, kContadorTemporada),
    CAMPO(TJogador, partidas, 0, kContadorTemporada),
    CAMPO(TJogador, moral, 0, 3),
    CAMPO(TJogador, semjogar, 0, kContador),
    FLAG(TJogador, reclamou),
    CAMPO(TJogador, contadorcontrato, -kContadorTemporada, kContadorTemporada),
    CAMPO(TJogador, moralvolta, -kContadorTemporada, kContadorTemporada),
    CAMPO(TJogador, avisocontrato, 0, 3),
    // 1 on the list of players the club would lend, 2 on loan at the club he plays for.
    CAMPO(TJogador, emprestado, 0, 2),
};

// Career totals use the whole-game counter bound, not the bound of one season.
constexpr TFaixaCampo kFHistorico[] = {
    CAMPO(THistoricoJogador, gols, 0, kContador),
    CAMPO(THistoricoJogador, partidas, 0, kContador),
    CAMPO(THistoricoJogador, amarelos, 0, kContador),
    CAMPO(THistoricoJogador, vermelhos, 0, kContador),
    CAMPO(THistoricoJogador, contusoes, 0, kContador),
};

// A club's money may lie anywhere between minus and plus the clamp limit, so debt passes.
constexpr TFaixaCampo kFTime[] = {
    CAMPO(TTime, dinheiro, -kDinheiro, kDinheiro),
    CAMPO(TTime, confiancadiretoria, 0, 100),
    CAMPO(TTime, confiancatorcida, 0, 100),
    CAMPO(TTime, numjogadores, 0, 1000),
    CAMPO(TTime, numporposicao, 0, 1000),
    CAMPO(TTime, grupoestadual, 0, 5),
    CAMPO(TTime, grupolib, 0, 8),
    CAMPO(TTime, gruposul, 0, 8),
    CAMPO(TTime, nivel, 0, 25),
    // A national team's group and place in it during a tournament (0 for a club).
    CAMPO(TTime, grupotorneio, 0, 8),
    CAMPO(TTime, vagagruposelecao, 0, 4),
    CAMPO(TTime, disponiveis, 0, 100),
    // A player's death costs his club 5 league points, so a season may start below zero.
    CAMPO(TTime, pontos, -kContadorTemporada, kContadorTemporada),
    CAMPO(TTime, jogos, 0, kContadorTemporada),
    CAMPO(TTime, vitorias, 0, kContadorTemporada),
    CAMPO(TTime, derrotas, 0, kContadorTemporada),
    CAMPO(TTime, golspro, 0, kContadorTemporada),
    CAMPO(TTime, golscontra, 0, kContadorTemporada),
    CAMPO(TTime, colocacoes, -1, 1000),
    CAMPO(TTime, ultimoresultado, 0, 2),
    CAMPO(TTime, precoingresso, 0, kPrecoIngresso),
    CAMPO(TTime, capacidade, 0, kAssentos),
    FLAG(TTime, nacopa),
    FLAG(TTime, notorneio),
    FLAG(TTime, noestadual),
    FLAG(TTime, nalib),
    FLAG(TTime, nasul),
    FLAG(TTime, nomundial),
    // Defenders x 100 + midfielders x 10 + forwards: ten defenders make 1000.
    CAMPO(TTime, esquema, 0, 1000),
    CAMPO(TTime, estilo, -1, 100),
    CAMPO(TTime, marcacao, -1, 100),
    CAMPO(TTime, concentraataques, -1, 100),
    CAMPO(TTime, moraltime, 0, 3),
    CAMPO(TTime, moralvoltatime, -kContadorTemporada, kContadorTemporada),
    CAMPO(TTime, notaderrota, 0, 4),
    CAMPO(TTime, titulosestaduais, 0, kContador),
    CAMPO(TTime, totaiscompeticao, 0, kContador),
    CAMPO(TTime, pontosranking, -kContador, kContador),
};

// carencia may fall as far as minus one season's counter bound, but it may not rise above 100.
constexpr TFaixaCampo kFTecnico[] = {
    CAMPO(TTecnico, divisao, 0, 4),
    CAMPO(TTecnico, pontosranking, -kContador, kContador),
    CAMPO(TTecnico, pontosrankingsemestadual, -kContador, kContador),
    FLAG(TTecnico, ofertaano),
    FLAG(TTecnico, humano),
    FLAG(TTecnico, convidadoselecao),
    FLAG(TTecnico, empregado),
    CAMPO(TTecnico, carencia, -kContadorTemporada, 100),
    CAMPO(TTecnico, jogos, 0, kContador),
    CAMPO(TTecnico, vitorias, 0, kContador),
    CAMPO(TTecnico, derrotas, 0, kContador),
    CAMPO(TTecnico, pontosporano, -kContador, kContador),
    CAMPO(TTecnico, titulos, 0, kContador),
    CAMPO(TTecnico, conquistas, 0, kContador),
};

// Each finance line may carry either sign within the money limit.
constexpr TFaixaCampo kFFinancas[] = {
    CAMPO(TFinancas, salariosemanal, -kDinheiro, kDinheiro),
    CAMPO(TFinancas, salarios, -kDinheiro, kDinheiro),
    CAMPO(TFinancas, ingressos, -kDinheiro, kDinheiro),
    CAMPO(TFinancas, obrasestadio, -kDinheiro, kDinheiro),
    CAMPO(TFinancas, vendas, -kDinheiro, kDinheiro),
    CAMPO(TFinancas, compras, -kDinheiro, kDinheiro),
    CAMPO(TFinancas, emprestimo, -kDinheiro, kDinheiro),
    CAMPO(TFinancas, premios, -kDinheiro, kDinheiro),
    CAMPO(TFinancas, juros, -kDinheiro, kDinheiro),
    CAMPO(TFinancas, patrocinio, -kDinheiro, kDinheiro),
    CAMPO(TFinancas, diversos, -kDinheiro, kDinheiro),
    CAMPO(TFinancas, multas, -kDinheiro, kDinheiro),
};

constexpr TFaixaCampo kFLiga[] = {
    CAMPO(TLiga, numclubes, 0, 100'000),
};

constexpr TFaixaCampo kFEstadual[] = {
    CAMPO(TEstadual, finalgols, 0, kGols),
    FLAG(TEstadual, temhumano),
    FLAG(TEstadual, temestadual),
    FLAG(TEstadual, jogouhoje),
};

// rodada, turno and chave accept -1 as well as every value from 0 to 1000.
constexpr TFaixaCampo kFPartida[] = {
    CAMPO(TPartida, golsmandante, 0, kGols),
    CAMPO(TPartida, golsvisitante, 0, kGols),
    CAMPO(TPartida, penaltismandante, 0, kGols),
    CAMPO(TPartida, penaltisvisitante, 0, kGols),
    CAMPO(TPartida, rodada, -1, 1000),
    CAMPO(TPartida, turno, -1, 1000),
    CAMPO(TPartida, chave, -1, 1000),
    CAMPO(TPartida, data, 0, kDataMaxima),
};

// The whole crowd may reach four times one sector's seat limit, while each sector alone stays
// within that limit. At most 11 substitutions pass.
constexpr TFaixaCampo kFRelatorio[] = {
    CAMPO(TRelatorioPartida, golsmandante, 0, kGols),
    CAMPO(TRelatorioPartida, golsvisitante, 0, kGols),
    CAMPO(TRelatorioPartida, renda, 0, 2'000'000'000),
    CAMPO(TRelatorioPartida, publico, 0, 4 * kAssentos),
    CAMPO(TRelatorioPartida, publicosetor, 0, kAssentos),
    CAMPO(TRelatorioPartida, substituicoes, 0, 11),
    CAMPO(TRelatorioPartida, data, 0, kDataMaxima),
    FLAG(TRelatorioPartida, decididopenaltis),
};

constexpr TFaixaCampo kFMensagem[] = {
    CAMPO(TMensagem, data, 0, kDataMaxima),
    CAMPO(TMensagem, valor, -kDinheiro, kDinheiro),
    FLAG(TMensagem, lido),
    FLAG(TMensagem, pergunta),
};

constexpr TFaixaCampo kFConfronto[] = {
    CAMPO(TConfronto, golsmandante, 0, kGols),
    CAMPO(TConfronto, golsvisitante, 0, kGols),
    CAMPO(TConfronto, temporada, 0, 100'000),
};

constexpr TFaixaCampo kFTransferencia[] = {
    CAMPO(TTransferencia, temporada, 0, 100'000),
    CAMPO(TTransferencia, preco, -kDinheiro, kDinheiro),
};

// Return dates are day numbers with the same bound as every other date.
constexpr TFaixaCampo kFEmprestimo[] = {
    CAMPO(TEmprestimo, dataretorno, 0, kDataMaxima),
};

// One expansion adds no more seats than a whole sector may hold.
constexpr TFaixaCampo kFObra[] = {
    CAMPO(TObra, datafim, 0, kDataMaxima),
    CAMPO(TObra, acrescimo, 0, kAssentos),
};

constexpr TFaixaCampo kFAmistoso[] = {
    FLAG(TAmistoso, jogado),
    CAMPO(TAmistoso, data, 0, kDataMaxima),
};

constexpr TFaixaCampo kFEvento[] = {
    // The kinds the match log produces run from the direct red card to the missed penalty; the
    // unused numbers inside that span are refused by the record check.
    CAMPO(TEventoPartida, tipo, kEvVermelhoDireto, kEvPenaltiPerdido),
    CAMPO(TEventoPartida, minuto, 0, 1000),
};

#undef FLAG
#undef CAMPO

// Turns a value into the text of a reason; NaN and the infinities get words instead of digits.
std::string textovalor(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "infinito" : "-infinito";
    // Whole values below 1e18 in size print as integers, "5" rather than "5.000000", and the bound
    // keeps the int64_t cast in range.
    if (v == std::floor(v) && std::fabs(v) < 1e18) return std::to_string(static_cast<int64_t>(v));
    // Other finite values keep std::to_string's six decimals, so 2.5 prints "2.500000".
    return std::to_string(v);
}

}  // namespace

// Each span takes its length from its array, so adding a CAMPO line needs no other change.
std::span<const TFaixaCampo> faixasestado() { return kFEstado; }
std::span<const TFaixaCampo> faixasjogador() { return kFJogador; }
std::span<const TFaixaCampo> faixashistorico() { return kFHistorico; }
std::span<const TFaixaCampo> faixastime() { return kFTime; }
std::span<const TFaixaCampo> faixastecnico() { return kFTecnico; }
std::span<const TFaixaCampo> faixasfinancas() { return kFFinancas; }
std::span<const TFaixaCampo> faixasliga() { return kFLiga; }
std::span<const TFaixaCampo> faixasestadual() { return kFEstadual; }
std::span<const TFaixaCampo> faixaspartida() { return kFPartida; }
std::span<const TFaixaCampo> faixasrelatorio() { return kFRelatorio; }
std::span<const TFaixaCampo> faixasmensagem() { return kFMensagem; }
std::span<const TFaixaCampo> faixasconfronto() { return kFConfronto; }
std::span<const TFaixaCampo> faixastransferencia() { return kFTransferencia; }
std::span<const TFaixaCampo> faixasemprestimo() { return kFEmprestimo; }
std::span<const TFaixaCampo> faixasobra() { return kFObra; }
std::span<const TFaixaCampo> faixasamistoso() { return kFAmistoso; }
std::span<const TFaixaCampo> faixaseventos() { return kFEvento; }

// registro must point to a record of the type the span was built from, because the offsets come
// from that struct. The result is "" when every element passes. Otherwise it is one reason, such
// as "jogador 5: idade 130 fora de 0..120".
std::string conferefaixas(const void* registro, std::span<const TFaixaCampo> faixas,
                          std::string_view quem) {
    const auto* base = static_cast<const uint8_t*>(registro);
    for (const TFaixaCampo& f : faixas) {
        // Arrays are checked one element at a time. The stride is the element size: 4 bytes for
        // I32 and F32, 1 for U8 and 8 for F64.
        for (int k = 0; k < f.contagem; ++k) {
            double v = 0;
            const uint8_t* p = base + f.deslocamento;
            switch (f.tipo) {
                case TipoCampo::I32: {
                    int32_t x;
                    // memcpy reads the bytes without relying on the alignment of an address
                    // computed from an offset.
                    std::memcpy(&x, p + 4 * k, 4);
                    // Every int32_t value fits exactly in a double, so the comparison sees the
                    // stored number.
                    v = x;
                    break;
                }
                case TipoCampo::U8: v = p[k]; break;
                case TipoCampo::F32: {
                    float x;
                    std::memcpy(&x, p + 4 * k, 4);
                    // A float widens to double exactly, keeping NaN and the infinities.
                    v = x;
                    break;
                }
                // A double is copied straight into v with no conversion.
                case TipoCampo::F64: std::memcpy(&v, p + 8 * k, 8); break;
            }
            // NaN fails both comparisons, so it is caught by the negated test.
            if (!(v >= f.minimo && v <= f.maximo)) {
                std::string campo(f.nome);
                // An array element is named with its index, as in "colocacoes[3]".
                if (f.contagem > 1) campo += "[" + std::to_string(k) + "]";
                // An empty quem leaves the reason without a prefix.
                std::string r = quem.empty() ? std::string() : std::string(quem) + ": ";
                return r + campo + " " + textovalor(v) + " fora de " + textovalor(f.minimo) + ".." +
                       textovalor(f.maximo);
            }
        }
    }
    return {};
}

}  // namespace tarvello
