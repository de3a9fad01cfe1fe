#pragma once
// Whether the played leagues keep an order from one season to the next: how closely the top
// division's final table follows the season before, and how many of the clubs that went up at
// the turn of the season go straight back down.
#include <optional>
#include <vector>

namespace tarvello {

struct Mundo;

struct TOrdemLiga {
    int pais = 0;
    // Rank correlation (Spearman) of the final places of the clubs that played the top division
    // this season and the one before; none in the first season or with fewer than three such
    // clubs.
    std::optional<double> correlacaoposicoes;
    int promovidos = 0;            // clubs that went up into a division at the turn of the season
    int promovidosrebaixados = 0;  // of them, those whose final place sends them down again
};

// Per played league, from the league campaigns of this season and the one before; meaningful
// once this season's league is over.
std::vector<TOrdemLiga> medeordem(const Mundo& m);

}  // namespace tarvello
