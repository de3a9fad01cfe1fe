/*
 * Runs the Brazilian state championships. Each state has up to five groups of six slots; only the
 * first numgrupos groups play, and the first group decides the title. After each date,
 * avancaestadual moves faseestadual and turnoestadual through two halves of five rounds, then 6
 * and 7 for the final legs, and encerragrupoestadual re-sorts the groups and closes the group
 * stage once faseestadual reaches 6. decideestadual awards titles after leg 2, and
 * renovaestaduais, at rollover, moves clubs between adjacent groups and reshuffles them.
 */
#include "competitions/estaduais.h"

#include <vector>

#include "club/premios.h"
#include "competitions/confronto.h"
#include "competitions/partidas.h"
#include "competitions/tabela.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "records/historico.h"
#include "records/ranking.h"
#include "season/tecnico.h"

namespace tarvello {

namespace {

// Also the rodada value copiafinal uses to find the final legs.
constexpr int kFaseFinal = 8;  // phase code of the state final in the match list
constexpr int kGrupos = 5;
constexpr int kVagas = 6;

bool timevalido(const Mundo& m, int t) { return t >= 0 && t < static_cast<int>(m.times.size()); }

// Occupied slots of group g, with -1 slots skipped.
std::vector<int> grupo(const TEstadual& e, int g) {
    std::vector<int> r;
    for (int k = 0; k < kVagas; ++k)
        if (e.grupos[g][k] >= 0) r.push_back(e.grupos[g][k]);
    return r;
}

// Date of the n-th (1-based) state-championship date of the calendar; 0 when there is none.
double dataestadual(const Mundo& m, int n) {
    int visto = 0;
    for (const TDiaCalendario& d : m.calendario)
        if (d.competicao == kEstadual && ++visto == n) return d.data;
    return 0;
}

TCampeoesEstaduais& linhacampeoes(Mundo& m) {
    // A negative season is clamped to row 0, and the vector grows so that row exists.
    const size_t t = static_cast<size_t>(std::max(0, m.estado.temporada));
    if (m.campeoesestaduais.size() <= t) m.campeoesestaduais.resize(t + 1, TCampeoesEstaduais{});
    return m.campeoesestaduais[t];
}

// Copies the score of a final leg into the state record.
void copiafinal(Mundo& m, int perna) {
    // finalgols keeps finalist 1's goals at even indices and finalist 2's at odd ones. In leg 1
    // finalist 2 is at home, so its home goals go to [1]; in leg 2 finalist 1 is at home and its
    // goals go to [2].
    for (const TPartida& p : m.partidas) {
        if (p.competicao != kEstadual || p.rodada != kFaseFinal || p.turno != perna || !p.jogado)
            continue;
        // Entries whose state index is out of range are skipped.
        if (p.liga < 0 || p.liga >= kNumEstados) continue;
        TEstadual& e = m.estaduais[p.liga];
        if (perna == 1) {  // the runner-up at home
            e.finalgols[0] = p.golsvisitante;
            e.finalgols[1] = p.golsmandante;
        } else {
            e.finalgols[2] = p.golsmandante;
            e.finalgols[3] = p.golsvisitante;
        }
    }
}

void encerrafasedegrupos(Mundo& m, int s) {
    TEstadual& e = m.estaduais[s];
    // Finalists are cleared first, so a state whose first group lacks a first or second place
    // holds no final.
    e.finalista1 = e.finalista2 = -1;
    for (int g = 0; g < kGrupos; ++g) {
        for (int k = 0; k < kVagas; ++k) {
            const int t = e.grupos[g][k];
            if (!timevalido(m, t)) continue;
            const int lugar = m.times[t].colocacoes[kEstadual];
            // Only the top two of the first group stay in the competition; every other club leaves
            // here.
            if (g == 0 && lugar == 1) {
                e.finalista1 = t;
            } else if (g == 0 && lugar == 2) {
                e.finalista2 = t;
            } else {
                // Clubs of a partly filled group never played; they only leave the competition.
                if (g < e.numgrupos) registracampanha(m, t, lugar, kEstadual, g + 1);
                m.times[t].noestadual = 0;
            }
        }
    }
    // Cleared so the final's score starts from zero before copiafinal fills it.
    for (int& gols : e.finalgols) gols = 0;
    if (e.finalista1 < 0 || e.finalista2 < 0) return;
    // Leg 1, with the runner-up at home, is placed on the state's 11th date and leg 2 on the 12th;
    // the state index goes into the match's league field.
    adicionajogo(m, e.finalista2, e.finalista1, kFaseFinal, dataestadual(m, 11), -1, 1, s,
                 kEstadual);
    adicionajogo(m, e.finalista1, e.finalista2, kFaseFinal, dataestadual(m, 12), -1, 2, s,
                 kEstadual);
}

}  // namespace

TArtilheiroEstadual artilheiroestadual(const Mundo& m, int estado) {
    TArtilheiroEstadual a;
    int jogos = 0;
    // The scan starts at index 1, so player 0 is never considered.
    for (size_t j = 1; j < m.jogadores.size(); ++j) {
        const TJogador& p = m.jogadores[j];
        if (!timevalido(m, p.time) || p.gols[kEstadual] <= 0) continue;
        const TTime& c = m.times[p.time];
        if (c.pais != kBrasil || c.estado != estado) continue;
        // More goals win. With equal goals, fewer matches win; with equal matches too, the first
        // player found stays. Nobody scored leaves jogador at -1.
        if (p.gols[kEstadual] > a.gols ||
            (p.gols[kEstadual] == a.gols && p.partidas[kEstadual] < jogos)) {
            a = {static_cast<int>(j), p.time, p.gols[kEstadual]};
            jogos = p.partidas[kEstadual];
        }
    }
    return a;
}

void encerragrupoestadual(Mundo& m) {
    for (int s = 0; s < kNumEstados; ++s) {
        TEstadual& e = m.estaduais[s];
        if (!e.temestadual) continue;
        // Only groups that play are sorted; places 1..n go into each club's state placing.
        for (int g = 0; g < std::min(e.numgrupos, kGrupos); ++g) {
            const std::vector<TLinhaTabela> linhas = ordenatabela(m, grupo(e, g), kEstadual);
            for (size_t i = 0; i < linhas.size(); ++i)
                m.times[linhas[i].time].colocacoes[kEstadual] = static_cast<int>(i) + 1;
        }
        if (m.estado.faseestadual == 6) encerrafasedegrupos(m, s);
    }
}

void avancaestadual(Mundo& m) {
    TEstadoJogo& st = m.estado;
    if (st.faseestadual <= 5) {
        st.faseestadual += 1;
        // After round 5 of the first half, the second half starts at round 1. After round 5 of the
        // second half, the phase stays at 6, and encerragrupoestadual closes the groups.
        if (st.faseestadual > 5 && st.turnoestadual == 1) {
            st.turnoestadual = 2;
            st.faseestadual = 1;
        }
        encerragrupoestadual(m);
    } else if (st.faseestadual == 6) {
        copiafinal(m, 1);
        st.faseestadual = 7;
    } else if (st.faseestadual == 7) {
        copiafinal(m, 2);
        st.faseestadual = 8;
        // The titles follow right after the second leg's score is copied in.
        decideestadual(m);
    }
    // Daily flags are cleared so every state starts the next date anew.
    for (TEstadual& e : m.estaduais) e.jogouhoje = 0;
}

void decideestadual(Mundo& m) {
    for (int s = 0; s < kNumEstados; ++s) {
        TEstadual& e = m.estaduais[s];
        if (!e.temestadual || !timevalido(m, e.finalista1) || !timevalido(m, e.finalista2))
            continue;
        // A result of 1 gives the title to finalist 1; any other result gives it to finalist 2.
        const bool venceu = decidefinalestadual(e.finalgols) == 1;
        const int campeao = venceu ? e.finalista1 : e.finalista2;
        const int vice = venceu ? e.finalista2 : e.finalista1;
        TTime& c = m.times[campeao];
        const int tecnico = c.tecnico;

        TCampeoesEstaduais& linha = linhacampeoes(m);
        linha.campeao[s] = campeao;
        linha.vice[s] = vice;
        linha.tecnico[s] = tecnico;
        registratitulotecnico(m, kEstadual, campeao, tecnico, kBrasil, 1, s);
        if (tecnico >= 0 && tecnico < static_cast<int>(m.tecnicos.size())) {
            TTecnico& tec = m.tecnicos[tecnico];
            tec.conquistas[kEstadual] += 1;
            tec.pontosranking += 15;  // counts only in the national ranking
            registratecnico(m, tecnico, 0, "t");
        }
        c.titulosestaduais += 1;
        somarankingclube(m, kEstadual, campeao, 1);
        somarankingclube(m, kEstadual, vice, 2);
        pagapremio(m, campeao, kPremioEstadualCampeao);
        pagapremio(m, vice, kPremioEstadualVice);
        registracampanha(m, campeao, 1, kEstadual, 1);
        registracampanha(m, vice, 2, kEstadual, 1);
        c.noestadual = 0;
        m.times[vice].noestadual = 0;

        const TArtilheiroEstadual a = artilheiroestadual(m, s);
        linha.artilheiro[s][0] = a.jogador;
        linha.artilheiro[s][1] = a.time;
        linha.artilheiro[s][2] = a.gols;
        // The prize is paid only when a scorer was found (index above 0).
        if (a.jogador > 0) pagapremio(m, a.time, kPremioArtilheiroEstadual);
    }
}

void renovaestaduais(Mundo& m) {
    for (int s = 0; s < kNumEstados; ++s) {
        TEstadual& e = m.estaduais[s];
        if (!e.temestadual) continue;
        // Only groups that play exchange clubs; a partly filled group below them never plays.
        for (int g = 0; g + 1 < std::min(e.numgrupos, kGrupos); ++g) {
            // vp is the slot of the lower group's winner and vq the slot of the upper group's
            // sixth. Without a sixth, the upper group's last slot is used, even if it is empty.
            int vp = -1, vq = -1;
            for (int k = 0; k < kVagas; ++k) {
                const int t = e.grupos[g + 1][k];
                if (timevalido(m, t) && m.times[t].colocacoes[kEstadual] == 1 && vp < 0) vp = k;
            }
            // A lower group without a winner exchanges no clubs.
            if (vp < 0) continue;
            for (int k = 0; k < kVagas; ++k) {
                const int t = e.grupos[g][k];
                if (timevalido(m, t) && m.times[t].colocacoes[kEstadual] == 6 && vq < 0) vq = k;
            }
            if (vq < 0) vq = kVagas - 1;
            const int p = e.grupos[g + 1][vp], q = e.grupos[g][vq];
            e.grupos[g][vq] = p;
            e.grupos[g + 1][vp] = q;
            // Places are reset so the club moved down is not taken for its new group's sixth in
            // the next pair's exchange.
            m.times[p].colocacoes[kEstadual] = 0;
            if (timevalido(m, q)) m.times[q].colocacoes[kEstadual] = 0;
        }
    }
    for (TEstadual& e : m.estaduais) e.temhumano = e.jogouhoje = 0;
    for (TTime& t : m.times) t.noestadual = 0;
    for (int s = 0; s < kNumEstados; ++s) {
        TEstadual& e = m.estaduais[s];
        if (!e.temestadual) continue;
        for (int g = 0; g < kGrupos; ++g) {
            for (int k = 0; k < kVagas; ++k) {
                const int r = m.sorteia(kVagas);
                // Swaps only when both slots hold clubs, so empty slots keep their positions.
                if (e.grupos[g][k] >= 0 && e.grupos[g][r] >= 0)
                    std::swap(e.grupos[g][k], e.grupos[g][r]);
            }
            for (int k = 0; k < kVagas; ++k) {
                const int t = e.grupos[g][k];
                if (!timevalido(m, t)) continue;
                // Group numbers are stored 1-based, and temhumano is set again from the new
                // membership.
                m.times[t].grupoestadual = g + 1;
                m.times[t].noestadual = 1;
                if (m.times[t].humano) e.temhumano = 1;
            }
        }
    }
}

}  // namespace tarvello
