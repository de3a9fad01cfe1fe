/*
 * Builds the UTF-8 texts of the squad grid and the player panel from the world state: short dates,
 * contract hints, characteristic names, suspension and injury lines, the shirt-number list, morale
 * words and today's opponent. Each function that takes a player index checks it with jogadorvalido
 * first and returns an empty text when it fails. Dates are compared as whole days, through dia, so
 * the time part of a date never changes a result.
 */
#include "club/plantel_textos.h"

#include <cstdio>

#include "club/plantel.h"
#include "competitions/calendario.h"
#include "model/datas.h"
#include "model/hoje.h"
#include "model/mundo.h"
#include "model/tipos.h"

namespace tarvello {
namespace {

// Index 0 fails the test just as an out-of-range index does, so player 0 never gets a text.
bool jogadorvalido(const Mundo& m, int j) {
    return j > 0 && j < static_cast<int>(m.jogadores.size());
}
// Truncation drops the fraction of the day: 45000.2 and 45000.9 are both day 45000.
int64_t dia(double d) { return static_cast<int64_t>(d); }

}  // namespace

std::string textodatacurta(double data) {
    const TDataCivil c = decodificadata(data);
    char b[16];
    // The 16-byte buffer holds the ten characters of a four-digit year plus the terminator, and
    // snprintf cuts a longer result rather than writing past it.
    std::snprintf(b, sizeof b, "%02d/%02d/%04d", c.dia, c.mes, c.ano);
    return b;
}

std::string dicacontrato(const Mundo& m, int jogador) {
    if (!jogadorvalido(m, jogador)) return {};
    const int64_t hoje = dia(datahoje(m));
    const int64_t fim = dia(m.jogadores[jogador].contratoate);
    // Worked thresholds with today on day 100: an end on day 99 is expired, day 100 to 107 gives
    // "1 semana", 108 to 120 gives "menos de 3 semanas", and 121 or later gives no hint.
    if (fim < hoje) return "Contrato expirado";
    if (fim < hoje + 8) return "Contrato expira em 1 semana";
    if (fim < hoje + 21) return "Contrato expira em menos de 3 semanas";
    return {};
}

std::string textohabilidades(const TJogador& j, bool completo) {
    // Equal characteristics always give the full name, even when the short form was asked for.
    if (j.habilidade1 == j.habilidade2) return std::string(nomehabilidade(j.habilidade1));
    auto nome = [&](int h) {
        return std::string(completo ? nomehabilidade(h) : siglahabilidade(h));
    };
    return nome(j.habilidade1) + "/" + nome(j.habilidade2);
}

std::string textonumeronome(const TJogador& j) {
    if (j.numero > 0) return std::to_string(j.numero) + " - " + j.nome.utf8();
    return j.nome.utf8();
}

std::string textosituacao(const Mundo& m, int jogador) {
    if (!jogadorvalido(m, jogador)) return {};
    const TJogador& j = m.jogadores[jogador];
    const int k = m.estado.competicaoatual;
    // A current competition outside 0..kNumCompeticoes-1, such as -1, skips the card and
    // suspension tests, leaving only the injury line.
    if (k >= 0 && k < kNumCompeticoes) {
        // Three yellow cards are reported before any suspension count.
        if (j.amarelos[k] >= 3) return "Suspenso por 1 jogo: 3 cartões amarelos";
        if (j.suspensao[k] > 0)
            return "Suspenso por " + std::to_string(j.suspensao[k]) + " jogo(s)";
    }
    // An injury ending today is already over: only a later day shows the line.
    if (dia(j.contusaoate) > dia(datahoje(m)))
        return "Contundido até " + textodatacurta(j.contusaoate);
    return {};
}

std::string textocontrato(const Mundo& m, int jogador) {
    if (!jogadorvalido(m, jogador)) return {};
    const TJogador& j = m.jogadores[jogador];
    // Checked in order: available only next match, then on loan, then the contract date.
    if (j.soproximojogo) return "Jogador só disponível no próximo jogo";
    if (j.emprestado == 2) return "Emprestado até " + textodatacurta(j.contratoate);
    // A contract ending today still counts as current, matching dicacontrato, which calls it
    // expired only from the next day.
    if (dia(j.contratoate) >= dia(datahoje(m)))
        return "Contrato até " + textodatacurta(j.contratoate);
    return "Jogador com contrato expirado";
}

std::string textoposicaooriginal(const TJogador& j) {
    std::string t = "Posição original: " + std::string(nomeposicao(j.posicaooriginal));
    if (j.posicao != j.posicaooriginal)
        t += "  (Improvisado como: " + std::string(nomeposicao(j.posicao)) + ")";
    return t;
}

std::vector<std::string> listanumeros(const Mundo& m, int time) {
    std::vector<std::string> r{"Sem número"};
    // Each number 1..28 takes the first player of the current squad wearing it; an unused number
    // appears as "n - " with nothing after it.
    for (int n = 1; n <= 28; ++n) {
        std::string nome;
        for (int i : elencoatual(m, time)) {
            const TJogador& j = m.jogadores[static_cast<size_t>(i)];
            if (j.numero == n) {
                nome = j.nome.utf8();
                break;
            }
        }
        r.push_back(std::to_string(n) + " - " + nome);
    }
    return r;
}

std::string palavramoral(int moral) {
    // Zero and negative morale read "Ruim"; 3 and above read "Excelente".
    return moral <= 1 ? "Ruim" : moral == 2 ? "Boa" : "Excelente";
}

std::string textomoraltime(int moraltime) { return "Moral do time: " + palavramoral(moraltime); }

std::string textoproximoadversario(const Mundo& m, int time) {
    // A negative match index means there is no match for the club on today's date, so the text is
    // empty.
    const int k = proximojogo(m, time, datahoje(m));
    if (k < 0) return {};
    const TPartida& p = m.partidas[k];
    const bool casa = p.mandante == time;
    const int outro = casa ? p.visitante : p.mandante;
    // An opponent index outside the club table gives an empty text instead of a name.
    if (outro < 0 || outro >= static_cast<int>(m.times.size())) return {};
    return m.times[outro].nome.utf8() + (casa ? " (casa)" : " (fora)");
}

}  // namespace tarvello
