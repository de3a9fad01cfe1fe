/*
 * Resets every club's season finance columns while keeping the loan, reprices and re-pays every
 * player who has a club, and hands out each club's new-season money. Human clubs gain sponsorship
 * through creditafinancas. Computer clubs get their cash overwritten. Both are then funded for
 * wages by financiasalarios. That funding reads each club's salariosemanal, so it uses whatever
 * wage bills were last set by reavaliajogadores.
 */
#include "club/dinheiroanual.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "club/elenco.h"
#include "club/financas.h"
#include "club/valores.h"
#include "model/limites.h"
#include "model/mundo.h"
#include "season/semana.h"

namespace tarvello {

void zerafinancasdoano(Mundo& m) {
    for (TFinancas& f : m.financas) {
        const int32_t emprestimo = f.emprestimo;
        // Assigning a value-initialised TFinancas clears every column in one step; the loan is
        // saved first and written back afterwards.
        f = TFinancas{};
        f.emprestimo = emprestimo;
    }
}

void reavaliajogadores(Mundo& m) {
    const int n = static_cast<int>(m.times.size());
    // Slot 0 of the player table is skipped, as player indices start at 1 here.
    for (size_t i = 1; i < m.jogadores.size(); ++i) {
        TJogador& j = m.jogadores[i];
        // A player without a club (time -1) keeps his old value and salary.
        if (j.time < 0 || j.time >= n) continue;
        j.passe = calculapasse(m, static_cast<int>(i));
        j.salario = calculasalario(m, static_cast<int>(i));
    }
    // One pass over all players rebuilds every club's bill after all the salaries have changed.
    recalculasalarios(m);
}

int patrociniodivisao(int divisao) {
    switch (divisao) {
        case 1: return 3000000;
        case 2: return 1500000;
        case 3: return 1000000;
        case 4: return 800000;
        default: return 0;
    }
}

void dinheironovatemporada(Mundo& m) {
    const bool estaduais = m.estado.ckestadual != 0;
    for (size_t i = 0; i < m.times.size(); ++i) {
        TTime& t = m.times[i];
        // A human club's cash is not overwritten; the sponsorship is added on top and booked in
        // the patrocinio column.
        if (t.humano) {
            creditafinancas(m, static_cast<int>(i), &TFinancas::patrocinio,
                            patrociniodivisao(t.divisao));
            continue;
        }
        switch (t.divisao) {
            // For example, a first-division computer club with state championships gets 12 000 000
            // plus m.sorteia(1000000); without them the base is 10 000 000.
            case 1: t.dinheiro = (estaduais ? 12000000 : 10000000) + m.sorteia(1000000); break;
            case 2: t.dinheiro = (estaduais ? 9000000 : 5000000) + m.sorteia(1000000); break;
            case 3: t.dinheiro = (estaduais ? 4000000 : 2000000) + m.sorteia(1000000); break;
            case 4: t.dinheiro = (estaduais ? 1000000 : 500000) + m.sorteia(500000); break;
            default: t.dinheiro = 200000 + m.sorteia(200000); break;
        }
    }
    // Funding runs after the cash is set, so it is added on top of the new amount.
    financiasalarios(m);
}

void financiasalarios(Mundo& m) {
    const std::vector<int> semanas = semanasdesalario(m);
    for (size_t i = 0; i < m.times.size() && i < m.financas.size(); ++i) {
        TTime& t = m.times[i];
        if (t.humano) {
            patrociniosalarios(m, static_cast<int>(i), semanas[i]);
            continue;
        }
        // The product is taken in 64 bits; for example, a bill of 50 000 for 20 weeks adds 1 000
        // 000, and limitadinheiro caps the sum.
        const int64_t folha = static_cast<int64_t>(m.financas[i].salariosemanal) * semanas[i];
        t.dinheiro = limitadinheiro(t.dinheiro + folha);
    }
}

int64_t folhadadivisao(const Mundo& m, int time) {
    if (time < 0 || time >= static_cast<int>(m.times.size())) return 0;
    const TTime& k = m.times[static_cast<size_t>(time)];
    if (k.divisao < 1) return 0;
    int64_t soma = 0;
    int clubes = 0;
    for (size_t i = 0; i < m.times.size() && i < m.financas.size(); ++i) {
        const TTime& t = m.times[i];
        // The club itself and human clubs take part in the mean.
        if (t.pais != k.pais || t.divisao != k.divisao) continue;
        soma += m.financas[i].salariosemanal;
        ++clubes;
    }
    // Integer mean: bills of 90 000, 100 000 and 110 000 give 100 000.
    return clubes > 0 ? soma / clubes : 0;
}

void patrociniosalarios(Mundo& m, int time, int semanas) {
    // Zero or negative weeks credit nothing.
    if (semanas <= 0) return;
    const int64_t valor = folhadadivisao(m, time) * semanas;
    if (valor > 0) creditafinancas(m, time, &TFinancas::patrocinio, valor);
}

}  // namespace tarvello
