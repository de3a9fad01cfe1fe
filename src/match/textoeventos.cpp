/*
 * Turns the match-day event log and the world's state into the strings the screens show.
 * linhaseventos picks a match's events out of the day's log and passes them to its list form,
 * which keeps a running score and marks home events bold. ultimoevento scans the log backward for
 * the short latest line. The other functions label injuries, the clock and a group's stage. The
 * helpers give an empty name for an invalid player id and turn a stored minute above 45 into the
 * second half.
 */
#include "match/textoeventos.h"

#include <algorithm>
#include <cstdint>

#include "club/plantel_textos.h"
#include "competitions/calendario.h"
#include "competitions/mundial.h"
#include "model/hoje.h"
#include "model/mundo.h"

namespace tarvello {

namespace {

std::string nomejogador(const Mundo& m, int j) {
    // Ids of 0 or less, or past the table, give an empty name, so a missing player leaves just the
    // surrounding text.
    return j > 0 && j < static_cast<int>(m.jogadores.size())
               ? m.jogadores[static_cast<size_t>(j)].nome.utf8()
               : std::string();
}

// " 23' - 1º" from a stored minute (above 45: the second half).
std::string minutometade(int minuto) {
    // Example: stored minute 68 gives " 23' - 2º", and 45 gives " 45' - 1º".
    const bool segundo = minuto >= 46;
    return " " + std::to_string(segundo ? minuto - 45 : minuto) + "' - " + (segundo ? "2º" : "1º");
}

bool egol(int tipo) {
    return tipo == kEvGol || tipo == kEvGolContra || tipo == kEvGolPenalti || tipo == kEvGolFalta;
}

}  // namespace

bool eventonegrito(const Mundo& m, const TEventoPartida& e, int mandante) {
    // Both conditions must hold: the option must be nonzero and the event's club must be the home
    // club.
    return m.estado.negrito != 0 && e.time == mandante;
}

std::vector<TLinhaEvento> linhaseventos(const Mundo& m, int jogo) {
    // jogo is a 1-based slot; events keep their log order.
    if (jogo < 1 || jogo > static_cast<int>(m.diajogo.jogos.size())) return {};
    std::vector<TEventoPartida> eventos;
    for (const TEventoPartida& e : m.diajogo.eventos)
        if (e.partida == jogo) eventos.push_back(e);
    return linhaseventos(m, eventos, m.diajogo.jogos[static_cast<size_t>(jogo - 1)].mandante);
}

std::vector<TLinhaEvento> linhaseventos(const Mundo& m, const std::vector<TEventoPartida>& eventos,
                                        int mandante) {
    std::vector<TLinhaEvento> r;
    int gm = 0, gv = 0;
    for (const TEventoPartida& e : eventos) {
        if (egol(e.tipo)) {
            (e.time == mandante ? gm : gv) += 1;
            std::string l = std::to_string(gm) + "x" + std::to_string(gv) + " - " +
                            nomejogador(m, e.jogador) + " -" + minutometade(e.minuto);
            // Own goals get no suffix here, unlike in ultimoevento.
            if (e.tipo == kEvGolPenalti) l += " (de penalti)";
            if (e.tipo == kEvGolFalta) l += " (de falta)";
            r.push_back({l, e.tipo, eventonegrito(m, e, mandante)});
        } else if (e.tipo == kEvSubstituicao) {
            r.push_back({"(" + nomejogador(m, e.jogador) + ") " + nomejogador(m, e.extra) +
                             minutometade(e.minuto),
                         e.tipo, eventonegrito(m, e, mandante)});
        } else if (e.tipo == kEvPenaltiPerdido) {
            r.push_back({nomejogador(m, e.jogador) + " (pênalti perdido)" + minutometade(e.minuto),
                         e.tipo, eventonegrito(m, e, mandante)});
        } else {
            r.push_back({nomejogador(m, e.jogador) + minutometade(e.minuto), e.tipo,
                         eventonegrito(m, e, mandante)});
        }
    }
    return r;
}

std::string ultimoevento(const Mundo& m, int jogo) {
    // Scanning from the end finds the latest event of this match first.
    for (auto it = m.diajogo.eventos.rbegin(); it != m.diajogo.eventos.rend(); ++it) {
        if (it->partida != jogo) continue;
        const TEventoPartida& e = *it;
        // The minute is shown within its half, but only yellow cards and substitutions also name
        // the half. Example: a penalty goal at stored minute 70 reads "Nome 25`".
        const int minuto = e.minuto >= 46 ? e.minuto - 45 : e.minuto;
        const std::string base = nomejogador(m, e.jogador) + " " + std::to_string(minuto);
        switch (e.tipo) {
            // A penalty goal is marked with a grave accent instead of the apostrophe.
            case kEvGolPenalti: return base + "`";
            case kEvGolContra: return base + "' (contra)";
            case kEvGolFalta: return base + "' (de falta)";
            case kEvPenaltiPerdido: return base + "' (pênalti perdido)";
            case kEvAmarelo: return base + "' - " + (e.minuto >= 46 ? "2º" : "1º");
            case kEvSubstituicao:
                return "(" + nomejogador(m, e.jogador) + ") " + nomejogador(m, e.extra) +
                       minutometade(e.minuto);
            default: return base + "'";
        }
    }
    return {};
}

std::string textocontusao(const Mundo& m, int jogador) {
    if (jogador <= 0 || jogador >= static_cast<int>(m.jogadores.size())) return {};
    const TJogador& j = m.jogadores[static_cast<size_t>(jogador)];
    const std::string texto = j.nome.utf8() + " se machucou e não pode continuar na partida. ";
    // The injury's length is already booked when the window opens.
    if (static_cast<int64_t>(j.contusaoate) > static_cast<int64_t>(datahoje(m)))
        return texto + "Fica fora até " + textodatacurta(j.contusaoate) + ".";
    return texto + "A contusão é leve: ele pode jogar a próxima partida.";
}

std::string rotulominuto(const Mundo& m) {
    const TDiaJogo& d = m.diajogo;
    // Minute 0 gives the half's name from tempo. Minutes past 45 are added time; any other minute
    // shows as "23'".
    if (d.minuto == 0) return d.tempo == 1 ? "1º tempo" : "2º tempo";
    if (d.minuto > 45) return "acréscimos";
    return std::to_string(d.minuto) + "'";
}

std::string titulogrupo(const Mundo& m, int tipo, int grupo) {
    const TEstadoJogo& e = m.estado;
    std::string t = nomecompeticao(m, tipo, grupo);
    switch (tipo) {
        case kLiga:
            return t + " - " + std::to_string(e.turnoliga) + "º turno - " +
                   std::to_string(e.rodadaliga) + "ª rodada";
        case kCopaNacional: {
            static const char* fases[] = {"1ª fase", "Oitavas de final", "Quartas de final",
                                          "Semi-final", "Final"};
            // A cup phase outside 1..5 is shown as the first phase.
            const int f = e.fasecopa >= 1 && e.fasecopa <= 5 ? e.fasecopa : 1;
            return t + " - " + fases[f - 1] + " - " + std::to_string(e.jogocopa) + "º jogo";
        }
        case kEstadual:
            // State phases from 6 up are the final's games. Example: faseestadual 7 gives "Final -
            // 2º jogo".
            if (e.faseestadual >= 6)
                return t + " - Final - " + std::to_string(e.faseestadual - 5) + "º jogo";
            return t + " - " + std::to_string(e.turnoestadual) + "º turno - " +
                   std::to_string(e.faseestadual) + "ª rodada";
        case kContinental1:
        case kContinental2: {
            const bool copa1 = tipo == kContinental1;
            const int fase = copa1 ? e.faselib : e.fasesul;
            // Continental phases below 4 are group rounds; 4..7 index the knockout names, and any
            // phase above 7 reads as the final. Example: 5 gives "Quartas de final".
            if (fase < 4)
                return t + " - " + std::to_string(copa1 ? e.turnolib : e.turnosul) + "º turno - " +
                       std::to_string(fase) + "ª rodada";
            static const char* fases[] = {"Oitavas de final", "Quartas de final", "Semi-final",
                                          "Final"};
            return t + " - " + fases[std::min(fase, 7) - 4] + " - " +
                   std::to_string(copa1 ? e.jogolib : e.jogosul) + "º jogo";
        }
        case kMundialClubes: return t + " - " + fasemundialnome(e.fasemundial);
        default: return t;
    }
}

}  // namespace tarvello
